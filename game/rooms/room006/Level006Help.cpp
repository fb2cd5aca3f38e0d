/*
 * Feeds the guide with the inventory selection, as a pair of flags of which a new selection sets
 * one and clears the other. Init() names the steps and hooks both items through Follow(). The two
 * ShowTapOn methods are registered by name and point the hand at whichever cell holds the item at
 * that time.
 */
#include "game/rooms/room006/Level006Help.h"

#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"

#include <fmt/format.h>

namespace vr {

void Level006Help::Register(eng::Registry& r) {
    r.Add<Level006Help>("Level006Help")
        .Base<HelpBehaviour>()
        .Field("canonBall", &Level006Help::canonBall)
        .Field("matches", &Level006Help::matches)
        .Method("ShowTapOnBall", &Level006Help::ShowTapOnBall)
        .Method("ShowTapOnMathes", &Level006Help::ShowTapOnMathes)
        .Method("DragCanon_Enter", &Level006Help::DragCanon_Enter)
        .Method("PickupMathes_Enter", &Level006Help::PickupMathes_Enter)
        .Method("PickupBall_Enter", &Level006Help::PickupBall_Enter)
        .Method("SelectBall_Enter", &Level006Help::SelectBall_Enter)
        .Method("TapCanon_Enter", &Level006Help::TapCanon_Enter)
        .Method("SelectMathes_Enter", &Level006Help::SelectMathes_Enter)
        .Method("TapElevator_Enter", &Level006Help::TapElevator_Enter);
}

void Level006Help::Init() {
    InitStates(
        {"DragCanon", "PickupMathes", "PickupBall", "SelectBall", "TapCanon", "SelectMathes", "TapElevator"});
    // The two calls mirror each other, each passing the other item's flag as the one to clear.
    Follow(canonBall.Get(), "BallSelected", "MathesSelected");
    Follow(matches.Get(), "MathesSelected", "BallSelected");
}

void Level006Help::Follow(Entity* item, const char* flag, const char* other) {
    if (!item) return;
    // The item outlives the room while it sits in the bar: the hooks hold the guide weakly.
    eng::Ref<Level006Help> self(this);
    item->onSelect = [self, flag, other] {
        if (!self) return;
        self->SetValue(flag, true);
        // Clearing the other flag here avoids relying on the other item's deselect hook. If the
        // ball is selected and the matches are tapped, "MathesSelected" becomes true and
        // "BallSelected" false in the same call.
        self->SetValue(other, false);
    };
    // Deselecting clears only the item's own flag.
    item->onDeselect = [self, flag] {
        if (self) self->SetValue(flag, false);
    };
}

void Level006Help::ShowTapOnBall() {
    ShowTapOnCellOf(canonBall.Get());
}

void Level006Help::ShowTapOnMathes() {
    ShowTapOnCellOf(matches.Get());
}

} // namespace vr
