/*
 * Lets the player hold the selected torch to the firewood. A tap that finds the torch in the
 * selected cell starts the animation, schedules the sound and cleans the cell. The fire is not
 * switched on here: that is done by Level035Torch::ActivateCauldrunFire.
 */
#include "game/rooms/room035/Level035FireCollider.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level035FireCollider::Register(eng::Registry& r) {
    r.Add<Level035FireCollider>("Level035FireCollider")
        .Field("torchEntity", &Level035FireCollider::torchEntity)
        .Field("torchViewEntity", &Level035FireCollider::torchViewEntity)
        .Field("fireSound", &Level035FireCollider::fireSound);
}

void Level035FireCollider::Start() {
    gameManager = GameManager::Instance();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level035FireCollider::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The comparison is by identity with torchEntity, and an unset torchEntity refuses every tap.
    if (!cell || !torchEntity || cell->GetEntity() != torchEntity.Get()) return;
    if (torchViewEntity) torchViewEntity->SetTrigger("FireLeftTorch");
    // The sound is delayed to fall in with the animation, so a change to the clip's timing needs
    // FIRE_SOUND_DELAY changed too.
    if (audioManager) audioManager->PlaySound(fireSound, FIRE_SOUND_DELAY);
    cell->Clean();
}

} // namespace vr
