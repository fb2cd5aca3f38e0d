/*
 * Adds the chute's controller, its throwable objects and its trigger detector to the given
 * registry, each through its own static Register.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room068/Level068Controller.h"
#include "game/rooms/room068/Level068Draggable.h"
#include "game/rooms/room068/Level068HitDetector.h"

namespace vr {

/// Registers room 68's own components.
void RegisterRoom068Types(eng::Registry& registry) {
    Level068Controller::Register(registry);
    Level068Draggable::Register(registry);
    Level068HitDetector::Register(registry);
}

} // namespace vr
