/*
 * Gathers the four static Register calls of room 39: the bush, the screw, the lock and the
 * controller that counts locks.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room039/Level039Bush.h"
#include "game/rooms/room039/Level039Controller.h"
#include "game/rooms/room039/Level039Lock.h"
#include "game/rooms/room039/Level039Screw.h"

namespace vr {

/// Registers room 39's own components.
void RegisterRoom039Types(eng::Registry& registry) {
    Level039Bush::Register(registry);
    Level039Screw::Register(registry);
    Level039Lock::Register(registry);
    Level039Controller::Register(registry);
}

} // namespace vr
