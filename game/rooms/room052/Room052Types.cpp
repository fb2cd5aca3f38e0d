/*
 * Adds room 52's component types to the registry passed in by handing it to the static Register of
 * five classes in turn, and keeps no state of its own.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room052/Level052Ball.h"
#include "game/rooms/room052/Level052Box.h"
#include "game/rooms/room052/Level052BoxOpened.h"
#include "game/rooms/room052/Level052Cell.h"
#include "game/rooms/room052/Level052Controller.h"

namespace vr {

/// Registers room 52's own components.
void RegisterRoom052Types(eng::Registry& registry) {
    Level052Box::Register(registry);
    Level052BoxOpened::Register(registry);
    Level052Ball::Register(registry);
    Level052Cell::Register(registry);
    Level052Controller::Register(registry);
}

} // namespace vr
