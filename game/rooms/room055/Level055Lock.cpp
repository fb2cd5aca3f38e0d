/*
 * Turns a click with the required item selected into a shot: the lock goes inactive, the effect
 * and sound play, and the cage is told to look at its locks again. Start looks up the two managers
 * the click uses; without the GameManager there is no shot, without the AudioManager the shot is
 * silent.
 */
#include "game/rooms/room055/Level055Lock.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room055/Level055Ceil.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level055Lock::Register(eng::Registry& r) {
    r.Add<Level055Lock>("Level055Lock")
        .Field("requiredEntity", &Level055Lock::requiredEntity)
        .Field("explodeEffect", &Level055Lock::explodeEffect)
        .Field("ceil", &Level055Lock::ceil)
        .Field("fire", &Level055Lock::fire);
}

void Level055Lock::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level055Lock::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // The gun stays in the bar for the other lock; this one is gone and takes no second shot.
    GetGameObject().SetActive(false);
    if (explodeEffect) explodeEffect->Play();
    // This has to come after SetActive(false), because CheckLocks reads whether the locks are
    // active: called earlier, the last shot would leave the cage hanging.
    if (ceil) ceil->CheckLocks();
    if (audioManager) audioManager->PlaySound(fire);
}

} // namespace vr
