/*
 * Keeps the guide's flags in step with the room by hooking the two holes and the two items. Init()
 * names the steps and installs the hooks; afterwards the flags change only when a hole or an item
 * reports something. The hooks share a reference to the guide, which they test before use.
 */
#include "game/rooms/room007/Level007Help.h"

#include "engine/data/Registry.h"
#include "game/interaction/Entity.h"
#include "game/shell/room/MagicHole.h"

namespace vr {

void Level007Help::Register(eng::Registry& r) {
    r.Add<Level007Help>("Level007Help")
        .Base<HelpBehaviour>()
        .Field("topHoleController", &Level007Help::topHoleController)
        .Field("bottomHoleController", &Level007Help::bottomHoleController)
        .Field("hammer", &Level007Help::hammer)
        .Field("lever", &Level007Help::lever)
        .Method("PickupHammer_Enter", &Level007Help::PickupHammer_Enter)
        .Method("OpenHole_Enter", &Level007Help::OpenHole_Enter)
        .Method("GoDown_Enter", &Level007Help::GoDown_Enter)
        .Method("SelectHammer_Enter", &Level007Help::SelectHammer_Enter)
        .Method("BreakBarrel_Enter", &Level007Help::BreakBarrel_Enter)
        .Method("PickupLever_Enter", &Level007Help::PickupLever_Enter)
        .Method("SelectLever_Enter", &Level007Help::SelectLever_Enter)
        .Method("TapLever_Enter", &Level007Help::TapLever_Enter)
        .Method("GoUp_Enter", &Level007Help::GoUp_Enter)
        .Method("TapElevator_Enter", &Level007Help::TapElevator_Enter);
}

void Level007Help::Init() {
    InitStates({"PickupHammer", "OpenHole", "GoDown", "SelectHammer", "BreakBarrel", "PickupLever",
                "SelectLever", "TapLever", "GoUp", "TapElevator"});
    eng::Ref<Level007Help> self(this);
    // The two holes are handled separately because they report different things: the upper one its
    // opening and the way down, the lower one the way up. Either may be missing without affecting
    // the other.
    if (MagicHole* top = topHoleController.Get()) {
        top->onOpened = [self] {
            // Nothing here sets this flag back to false, so it stands for "has been opened", not
            // for the trapdoor's present state.
            if (self) self->SetValue("HoleOpened", true);
        };
        top->onGoDown = [self] {
            if (self) self->SetValue("OnTop", false);
        };
    }
    if (MagicHole* bottom = bottomHoleController.Get())
        bottom->onGoUp = [self] {
            // Undoes what the upper hole's hook did: going down sets "OnTop" to false, and
            // climbing back sets it to true.
            if (self) self->SetValue("OnTop", true);
        };
    Follow(hammer.Get(), "HammerSelected");
    Follow(lever.Get(), "LeverSelected");
}

void Level007Help::Follow(Entity* item, const char* flag) {
    if (!item) return;
    // The item outlives the room while it sits in the bar: the hooks hold the guide weakly.
    eng::Ref<Level007Help> self(this);
    // `flag` is captured as a bare pointer, so callers must pass a string that outlives the item's
    // hooks, as the literals in Init() do.
    item->onSelect = [self, flag] {
        if (self) self->SetValue(flag, true);
    };
    item->onDeselect = [self, flag] {
        if (self) self->SetValue(flag, false);
    };
}

} // namespace vr
