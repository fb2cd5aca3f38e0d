/*
 * Hands one registry to the Register functions of four component classes in turn, so a single call
 * covers the doors, the lock and the detonator.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room018/Level018Detonator.h"
#include "game/rooms/room018/Level018HotDoor.h"
#include "game/rooms/room018/Level018Lock.h"
#include "game/rooms/room018/Level018NormalDoor.h"

namespace vr {

/// Registers room 18's own components.
void RegisterRoom018Types(eng::Registry& registry) {
    Level018NormalDoor::Register(registry);
    Level018HotDoor::Register(registry);
    Level018Lock::Register(registry);
    Level018Detonator::Register(registry);
}

} // namespace vr
