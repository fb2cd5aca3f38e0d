/*
 * Passes the registry to the Register method of each of room 45's four component types; a further
 * type needs its own call here.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room045/Level045Cell.h"
#include "game/rooms/room045/Level045Control.h"
#include "game/rooms/room045/Level045Controller.h"
#include "game/rooms/room045/Level045Field.h"

namespace vr {

/// Registers room 45's own components.
void RegisterRoom045Types(eng::Registry& registry) {
    Level045Cell::Register(registry);
    Level045Control::Register(registry);
    Level045Field::Register(registry);
    Level045Controller::Register(registry);
}

} // namespace vr
