/*
 * Gives the guide base its two step names in the order of Level001HelpStates, and registers an
 * enter method named after each step plus `_Enter`.
 */
#include "game/rooms/room001/Level001Help.h"

#include "engine/data/Registry.h"

namespace vr {

void Level001Help::Register(eng::Registry& r) {
    r.Add<Level001Help>("Level001Help")
        .Base<HelpBehaviour>()
        .Method("TapButton_Enter", &Level001Help::TapButton_Enter)
        .Method("TapElevator_Enter", &Level001Help::TapElevator_Enter);
}

void Level001Help::Init() {
    InitStates({"TapButton", "TapElevator"});
}

} // namespace vr
