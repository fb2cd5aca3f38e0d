/*
 * Passes one registry to the box, the doors and the scrap in turn, so each type describes its own
 * fields and methods.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room043/Level043Box.h"
#include "game/rooms/room043/Level043Doors.h"
#include "game/rooms/room043/Level043Scrap.h"

namespace vr {

/// Registers room 43's own components.
void RegisterRoom043Types(eng::Registry& registry) {
    Level043Box::Register(registry);
    Level043Doors::Register(registry);
    Level043Scrap::Register(registry);
}

} // namespace vr
