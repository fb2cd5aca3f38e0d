/*
 * Adds the room's controller, clock, light switch and keypad to the registry passed in, each
 * through its own static Register, so a single call covers them.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room008/Level008Clock.h"
#include "game/rooms/room008/Level008Controller.h"
#include "game/rooms/room008/Level008Keyboard.h"
#include "game/rooms/room008/Level008Switcher.h"

namespace vr {

/// Registers room 8's own components.
void RegisterRoom008Types(eng::Registry& registry) {
    Level008Controller::Register(registry);
    Level008Clock::Register(registry);
    Level008Switcher::Register(registry);
    Level008Keyboard::Register(registry);
}

} // namespace vr
