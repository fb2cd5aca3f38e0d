/*
 * Adds the room's box, button and controller components to the registry passed in, each through
 * its own static Register.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room010/Level010Box.h"
#include "game/rooms/room010/Level010Button.h"
#include "game/rooms/room010/Level010Controller.h"

namespace vr {

/// Registers room 10's own components.
void RegisterRoom010Types(eng::Registry& registry) {
    Level010Box::Register(registry);
    Level010Button::Register(registry);
    Level010Controller::Register(registry);
}

} // namespace vr
