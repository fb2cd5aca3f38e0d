/*
 * Gives the guide base its three step names, from the opening tap through the hold to the exit,
 * and registers an enter method for each.
 */
#include "game/rooms/room004/Level004Help.h"

#include "engine/data/Registry.h"

namespace vr {

void Level004Help::Register(eng::Registry& r) {
    r.Add<Level004Help>("Level004Help")
        .Base<HelpBehaviour>()
        .Method("TapOnBox_Enter", &Level004Help::TapOnBox_Enter)
        .Method("HoldOnBox_Enter", &Level004Help::HoldOnBox_Enter)
        .Method("TapOnElevator_Enter", &Level004Help::TapOnElevator_Enter);
}

void Level004Help::Init() {
    InitStates({"TapOnBox", "HoldOnBox", "TapOnElevator"});
}

} // namespace vr
