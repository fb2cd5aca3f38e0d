/*
 * Opens one door half when it is clicked with the required item selected. Start finds the game
 * manager, through which UseScrap reaches the selected cell. A match disables the collider, runs
 * the callbacks and then triggers the animation, while the cell is left untouched so the item can
 * serve the other half.
 */
#include "game/rooms/room003/Level003Door.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level003Door::Register(eng::Registry& r) {
    r.Add<Level003Door>("Level003Door")
        .Field("requiredEntity", &Level003Door::requiredEntity)
        .Field("animator", &Level003Door::animator)
        .Field("_onScrapUsed", &Level003Door::_onScrapUsed);
}

void Level003Door::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
}

void Level003Door::OnPointerClick(eng::PointerEventData&) {
    UseScrap();
}

void Level003Door::UseScrap() {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // An unset requiredEntity is refused first, since it would otherwise equal the null entity of
    // an empty cell.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    _onScrapUsed.Invoke();
    // The choice rests on the object's exact name, so renaming "DoorLeft" would make it trigger
    // the right half's animation.
    if (animator)
        animator->SetTrigger(GetGameObject().Name() == "DoorLeft" ? "OpenLeftDoor" : "OpenRightDoor");
}

} // namespace vr
