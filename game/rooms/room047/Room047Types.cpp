/*
 * Hands one shared registry to the room 47 component classes in turn; a component of this room
 * that should be added through this function needs its own call here.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room047/Level047Cover.h"
#include "game/rooms/room047/Level047Lever.h"
#include "game/rooms/room047/Level047PumpStand.h"
#include "game/rooms/room047/Level047Valve.h"

namespace vr {

/// Registers room 47's own components.
void RegisterRoom047Types(eng::Registry& registry) {
    Level047Valve::Register(registry);
    Level047Cover::Register(registry);
    Level047PumpStand::Register(registry);
    Level047Lever::Register(registry);
}

} // namespace vr
