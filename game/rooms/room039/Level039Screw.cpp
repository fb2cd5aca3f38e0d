/*
 * Removes a screw when it is tapped with the right item selected. The tap disables the collider
 * and starts two "Remove" animations, one on the screw and one on the key's view. The lock's count
 * drops only when OnRemoved is called, which the tap itself does not do.
 */
#include "game/rooms/room039/Level039Screw.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room039/Level039Lock.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level039Screw::Register(eng::Registry& r) {
    r.Add<Level039Screw>("Level039Screw")
        .Field("keyEntity", &Level039Screw::keyEntity)
        .Field("keyView", &Level039Screw::keyView)
        .Field("keyViewAnimator", &Level039Screw::keyViewAnimator)
        .Field("lockController", &Level039Screw::lockController)
        .Method("OnRemoved", &Level039Screw::OnRemoved);
}

void Level039Screw::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
}

void Level039Screw::OnPointerClick(eng::PointerEventData&) {
    auto* own = GetComponent<eng::Collider2D>();
    // Drops any tap that still arrives once the collider is off.
    if (own && !own->Enabled()) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // An unset keyEntity accepts nothing. The item is neither used nor cleared from its cell, so
    // it stays available for another screw.
    if (!cell || !keyEntity || cell->GetEntity() != keyEntity.Get()) return;
    // A screw comes out once: its tap area goes with the first turn, so a second tap counts nothing.
    if (own) own->SetEnabled(false);
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Remove");
    // Brings the key's view to this screw before its animation is triggered.
    if (keyView) keyView->GetTransform().SetPosition(GetTransform().Position());
    if (keyViewAnimator) keyViewAnimator->SetTrigger("Remove");
}

void Level039Screw::OnRemoved() {
    // A repeated report must not take a second screw off the lock's count.
    if (_removed) return;
    _removed = true;
    if (lockController) lockController->RemoveScrew();
}

} // namespace vr
