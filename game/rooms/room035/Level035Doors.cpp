/*
 * Unlocks the exit's padlock when it is tapped with the right key selected in the inventory. The
 * tap only starts the "Unlock" animation and uses up the key; the room itself is opened elsewhere,
 * by Level035KeyView::OpenDoors.
 */
#include "game/rooms/room035/Level035Doors.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level035Doors::Register(eng::Registry& r) {
    r.Add<Level035Doors>("Level035Doors")
        .Field("keyEntity", &Level035Doors::keyEntity)
        .Field("keyViewAnimator", &Level035Doors::keyViewAnimator);
}

void Level035Doors::Start() {
    gameManager = GameManager::Instance();
}

void Level035Doors::OnPointerClick(eng::PointerEventData&) {
    if (_unlocked) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // Nothing has changed up to here, so a tap with no selection or the wrong item can simply be
    // tried again.
    if (!cell || !keyEntity || cell->GetEntity() != keyEntity.Get()) return;
    _unlocked = true;
    if (keyViewAnimator) keyViewAnimator->SetTrigger("Unlock");
    // With the collider off the padlock stops taking taps; _unlocked still guards a direct call or
    // an object without a collider.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    cell->Clean();
}

} // namespace vr
