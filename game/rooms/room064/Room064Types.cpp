#include "engine/data/Registry.h"
#include "game/rooms/room064/Level064Controller.h"

namespace vr {

/// Registers room 64's own components.
void RegisterRoom064Types(eng::Registry& registry) {
    Level064Controller::Register(registry);
}

} // namespace vr
