/*
 * Trades the required item for the pickup animation. A click looks up the selected cell through
 * the GameManager found in Start, compares its entity with requiredEntity and, on a match,
 * disables the collider, triggers the animation, empties the cell and plays two sounds.
 */
#include "game/rooms/room024/Level024Hole.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level024Hole::Register(eng::Registry& r) {
    r.Add<Level024Hole>("Level024Hole")
        .Field("requiredEntity", &Level024Hole::requiredEntity)
        .Field("animator", &Level024Hole::animator)
        .Field("useSound", &Level024Hole::useSound)
        .Field("magicSound", &Level024Hole::magicSound);
}

void Level024Hole::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level024Hole::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // A wrong or missing item leaves the collider enabled, so the player can come back with the
    // right one.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // The well gives up its key once: with the magnet gone it takes no further taps.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (animator) animator->SetTrigger("Pickup");
    cell->Clean();
    if (audioManager) {
        audioManager->PlaySound(useSound);
        // Both sounds are requested at the click; this one is held back by MAGIC_SOUND_DELAY, so
        // it follows the first.
        audioManager->PlaySound(magicSound, MAGIC_SOUND_DELAY);
    }
}

} // namespace vr
