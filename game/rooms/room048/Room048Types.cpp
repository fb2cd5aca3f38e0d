/*
 * Passes one registry through the five room 48 component classes; each lists its own fields and
 * methods there, so a new component needs a Register of its own and a call here.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room048/Level048FinalPlank.h"
#include "game/rooms/room048/Level048Hole.h"
#include "game/rooms/room048/Level048LongPlank.h"
#include "game/rooms/room048/Level048Saw.h"
#include "game/rooms/room048/Level048Window.h"

namespace vr {

/// Registers room 48's own components.
void RegisterRoom048Types(eng::Registry& registry) {
    Level048Window::Register(registry);
    Level048LongPlank::Register(registry);
    Level048Saw::Register(registry);
    Level048Hole::Register(registry);
    Level048FinalPlank::Register(registry);
}

} // namespace vr
