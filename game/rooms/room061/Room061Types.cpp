#include "engine/data/Registry.h"
#include "game/rooms/room061/Level061Cell.h"
#include "game/rooms/room061/Level061Controller.h"

namespace vr {

/// Registers room 61's own components.
void RegisterRoom061Types(eng::Registry& registry) {
    Level061Cell::Register(registry);
    Level061Controller::Register(registry);
}

} // namespace vr
