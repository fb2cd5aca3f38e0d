/*
 * Sets up the guide's steps and turns events of the clock and the crowbar into two boolean flags.
 * Each source is hooked only if it is assigned, independently of the other. Init sets no starting
 * values: a flag is first written when its event first arrives.
 */
#include "game/rooms/room003/Level003Help.h"

#include "engine/data/Registry.h"
#include "game/interaction/Entity.h"
#include "game/shell/room/IndustrialClock.h"

namespace vr {

void Level003Help::Register(eng::Registry& r) {
    r.Add<Level003Help>("Level003Help")
        .Base<HelpBehaviour>()
        .Field("clockController", &Level003Help::clockController)
        .Field("scrap", &Level003Help::scrap)
        .Method("TapOnClock_Enter", &Level003Help::TapOnClock_Enter)
        .Method("PickTheScrap_Enter", &Level003Help::PickTheScrap_Enter)
        .Method("SelectTheScrap_Enter", &Level003Help::SelectTheScrap_Enter)
        .Method("TapOnLeftSide_Enter", &Level003Help::TapOnLeftSide_Enter)
        .Method("TapOnLeftSide_Exit", &Level003Help::TapOnLeftSide_Exit)
        .Method("TapOnRightSide_Enter", &Level003Help::TapOnRightSide_Enter)
        .Method("TapOnRightSide_Exit", &Level003Help::TapOnRightSide_Exit)
        .Method("TapOnElevator_Enter", &Level003Help::TapOnElevator_Enter);
}

void Level003Help::Init() {
    InitStates(
        {"TapOnClock", "PickTheScrap", "SelectTheScrap", "TapOnLeftSide", "TapOnRightSide", "TapOnElevator"});
    eng::Ref<Level003Help> self(this);
    // Builds a callback that sets one flag to a fixed value. It keeps the name as a bare pointer,
    // so pass string literals, which outlive the callback. The Ref is tested on each call because
    // the clock and the crowbar hold on to the callbacks.
    auto flag = [self](const char* name, bool value) {
        return [self, name, value] {
            if (self) self->SetValue(name, value);
        };
    };
    if (IndustrialClock* clock = clockController.Get()) {
        clock->onGoPast = flag("InPast", true);
        clock->onGoFuture = flag("InPast", false);
    }
    if (Entity* s = scrap.Get()) {
        s->onSelect = flag("ScrapSelected", true);
        s->onDeselect = flag("ScrapSelected", false);
    }
}

} // namespace vr
