/*
 * Takes the selected board out of the inventory and triggers the animation that lays it.
 * Level048Saw::DestroyPlank sets readyToPlace; until then a tap changes nothing. Place runs its
 * tests before it touches any state, so a refused tap can simply be tried again.
 */
#include "game/rooms/room048/Level048Hole.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level048Hole::Register(eng::Registry& r) {
    r.Add<Level048Hole>("Level048Hole")
        .Field("sawEntity", &Level048Hole::sawEntity)
        .Field("plankViewAnimator", &Level048Hole::plankViewAnimator)
        .Field("readyToPlace", &Level048Hole::readyToPlace)
        .Method("Place", &Level048Hole::Place);
}

void Level048Hole::OnPointerClick(eng::PointerEventData&) {
    Place();
}

void Level048Hole::Place() {
    if (!readyToPlace || _placed) return;
    GameManager* game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // A missing game, inventory or selection ends up as a null cell, so this one test covers all
    // three.
    if (!cell || !sawEntity || cell->GetEntity() != sawEntity.Get()) return;
    // Set before the effects, so a second call cannot empty another cell.
    _placed = true;
    if (plankViewAnimator) plankViewAnimator->SetTrigger("Place");
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    cell->Clean();
}

} // namespace vr
