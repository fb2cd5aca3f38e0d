#include "engine/data/Registry.h"
#include "game/rooms/room065/Level065Controller.h"

namespace vr {

/// Registers room 65's own components.
void RegisterRoom065Types(eng::Registry& registry) {
    Level065Controller::Register(registry);
}

} // namespace vr
