/*
 * Gathers the room's component registrations in one call; each class adds its own fields and
 * methods under string names. A component left out of this list is not registered by it.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room026/Level026Box.h"
#include "game/rooms/room026/Level026CardLock.h"
#include "game/rooms/room026/Level026CardView.h"
#include "game/rooms/room026/Level026CoffeeMachine.h"
#include "game/rooms/room026/Level026Hitman.h"

namespace vr {

/// Registers room 26's own components.
void RegisterRoom026Types(eng::Registry& registry) {
    Level026Box::Register(registry);
    Level026CoffeeMachine::Register(registry);
    Level026Hitman::Register(registry);
    Level026CardLock::Register(registry);
    Level026CardView::Register(registry);
}

} // namespace vr
