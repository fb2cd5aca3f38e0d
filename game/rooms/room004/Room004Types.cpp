/*
 * Passes the one registry it is given to the Register function of each of the room's three
 * component types.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room004/Level004Box.h"
#include "game/rooms/room004/Level004Help.h"
#include "game/rooms/room004/Level004Number.h"

namespace vr {

/// Registers room 4's own components.
void RegisterRoom004Types(eng::Registry& registry) {
    Level004Number::Register(registry);
    Level004Box::Register(registry);
    Level004Help::Register(registry);
}

} // namespace vr
