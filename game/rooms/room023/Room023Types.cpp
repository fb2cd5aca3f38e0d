/*
 * Passes one registry to the room's five component classes in turn; each adds its own type name
 * and fields, and some add methods callable by name.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room023/Level023Axe.h"
#include "game/rooms/room023/Level023Ceil.h"
#include "game/rooms/room023/Level023Glass.h"
#include "game/rooms/room023/Level023Lock.h"
#include "game/rooms/room023/Level023Turel.h"

namespace vr {

/// Registers room 23's own components.
void RegisterRoom023Types(eng::Registry& registry) {
    Level023Ceil::Register(registry);
    Level023Axe::Register(registry);
    Level023Turel::Register(registry);
    Level023Glass::Register(registry);
    Level023Lock::Register(registry);
}

} // namespace vr
