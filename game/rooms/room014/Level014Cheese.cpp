/*
 * Cuts the cheese with the selected item. A tap runs Crop, which needs requiredEntity in the
 * selected cell, then triggers the animation, cleans the cell and asks for the delayed sound. Crop
 * is also registered by name, and such a call passes the same checks as a tap.
 */
#include "game/rooms/room014/Level014Cheese.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level014Cheese::Register(eng::Registry& r) {
    r.Add<Level014Cheese>("Level014Cheese")
        .Field("requiredEntity", &Level014Cheese::requiredEntity)
        .Field("cheeseAnimator", &Level014Cheese::cheeseAnimator)
        .Field("cutSound", &Level014Cheese::cutSound)
        .Method("Crop", &Level014Cheese::Crop);
}

void Level014Cheese::Start() {
    gameManager = GameManager::Instance();
    audioManager = AudioManager::Instance();
}

void Level014Cheese::OnPointerClick(eng::PointerEventData&) {
    Crop();
}

void Level014Cheese::Crop() {
    if (_cut) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // Set before the effects and not reset here, so a second tap during the animation cannot cut
    // again or clean another cell.
    _cut = true;
    if (cheeseAnimator) cheeseAnimator->SetTrigger("Crop");
    cell->Clean();
    if (audioManager) audioManager->PlaySound(cutSound, CUT_SOUND_DELAY);
}

} // namespace vr
