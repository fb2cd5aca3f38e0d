/*
 * Adds the room's five component types to the registry in one call, each through its own static
 * Register, so a new component of this room needs its line here.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room049/Level049Box.h"
#include "game/rooms/room049/Level049Cog.h"
#include "game/rooms/room049/Level049CogOnFloor.h"
#include "game/rooms/room049/Level049Field.h"
#include "game/rooms/room049/Level049Shaft.h"

namespace vr {

/// Registers room 49's own components.
void RegisterRoom049Types(eng::Registry& registry) {
    Level049Box::Register(registry);
    Level049CogOnFloor::Register(registry);
    Level049Shaft::Register(registry);
    Level049Cog::Register(registry);
    Level049Field::Register(registry);
}

} // namespace vr
