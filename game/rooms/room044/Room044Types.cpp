#include "engine/data/Registry.h"
#include "game/rooms/room044/Level044Button.h"
#include "game/rooms/room044/Level044Controller.h"

namespace vr {

/// Registers room 44's own components.
void RegisterRoom044Types(eng::Registry& registry) {
    Level044Button::Register(registry);
    Level044Controller::Register(registry);
}

} // namespace vr
