/*
 * Turns a tap on a plank into a swing of the axe. The tap counts only when the selected inventory
 * cell holds axeEntity and the axe's animator rests in its idle state. The plank then gives up its
 * collider and fires its own trigger on that animator. Breaking the plank is not done here:
 * Level041Axe has the methods for it.
 */
#include "game/rooms/room041/Level041Plank.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level041Plank::Register(eng::Registry& r) {
    r.Add<Level041Plank>("Level041Plank")
        .Field("axeEntity", &Level041Plank::axeEntity)
        .Field("trigger", &Level041Plank::trigger)
        .Field("axeAnimator", &Level041Plank::axeAnimator)
        .Check(&Level041Plank::CheckTrigger);
}

void Level041Plank::CheckTrigger(std::vector<std::string>& problems) const {
    if (axeAnimator && !axeAnimator->HasParameter(trigger))
        problems.push_back("trigger: the axe's animator has no parameter '" + trigger + "'");
}

void Level041Plank::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
}

void Level041Plank::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The axe is only compared, with no Use or Clean call, so it stays in its cell for the other
    // plank.
    if (!cell || !axeEntity || cell->GetEntity() != axeEntity.Get()) return;
    // One swing at a time: while the axe is still at the other plank, this one waits for another tap.
    if (!axeAnimator || axeAnimator->CurrentStateName() != AXE_IDLE_STATE) return;
    // Off before the swing, so a later tap cannot send the axe at this plank again.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    axeAnimator->SetTrigger(trigger);
}

} // namespace vr
