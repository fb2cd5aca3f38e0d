/*
 * Cleans the puddle when it is tapped with the mask on and the required item selected, and opens
 * the exit in a separate step. Clean makes the checks and starts the animation; OpenDoors,
 * registered as a method, opens the room when it is called afterwards. The _cleaned flag joins the
 * two, as it stops a second cleaning and lets OpenDoors through.
 */
#include "game/rooms/room011/Level011Puddle.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level011Puddle::Register(eng::Registry& r) {
    r.Add<Level011Puddle>("Level011Puddle")
        .Field("requiredEntity", &Level011Puddle::requiredEntity)
        .Field("levelController", &Level011Puddle::levelController)
        .Field("puddleAnimator", &Level011Puddle::puddleAnimator)
        .Field("maskWeared", &Level011Puddle::maskWeared)
        .Field("gameManager", &Level011Puddle::gameManager)
        .Field("clearSound", &Level011Puddle::clearSound)
        .Field("audioManager", &Level011Puddle::audioManager)
        .Method("OpenDoors", &Level011Puddle::OpenDoors);
}

void Level011Puddle::Start() {
    if (!gameManager) gameManager = GameManager::Instance();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level011Puddle::OnPointerClick(eng::PointerEventData&) {
    Clean();
}

void Level011Puddle::Clean() {
    if (_cleaned || !maskWeared) return;
    // A missing manager, inventory or selection leaves cell null, and the tap then ends at the
    // check below.
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The item must be the very same object as requiredEntity. An unset requirement is refused
    // first, as otherwise it would equal a cell whose entity is null.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _cleaned = true;
    if (audioManager) audioManager->PlaySound(clearSound);
    if (puddleAnimator) puddleAnimator->SetTrigger("Clean");
    // Reached only after the checks have passed, so a tap with the wrong item leaves its cell as
    // it was.
    cell->Clean();
}

void Level011Puddle::OpenDoors() {
    // A call that comes before a successful Clean leaves the exit shut.
    if (!_cleaned || !levelController) return;
    levelController->OpenRoom();
}

} // namespace vr
