#include "engine/data/Registry.h"
#include "game/rooms/room060/Level060Controller.h"
#include "game/rooms/room060/Level060Parrot.h"

namespace vr {

/// Registers room 60's own components.
void RegisterRoom060Types(eng::Registry& registry) {
    Level060Parrot::Register(registry);
    Level060Controller::Register(registry);
}

} // namespace vr
