/*
 * Passes the registry to each of room 33's three component types, so that their names, fields and
 * methods are registered.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room033/Level033Cell.h"
#include "game/rooms/room033/Level033Controller.h"
#include "game/rooms/room033/Level033MiniController.h"

namespace vr {

/// Registers room 33's own components.
void RegisterRoom033Types(eng::Registry& registry) {
    Level033Cell::Register(registry);
    Level033MiniController::Register(registry);
    Level033Controller::Register(registry);
}

} // namespace vr
