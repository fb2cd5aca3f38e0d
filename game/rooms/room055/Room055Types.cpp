/*
 * Hands one registry to the static Register of each room 55 component in turn, so that a single
 * call makes all five known to the engine.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room055/Level055Barrel.h"
#include "game/rooms/room055/Level055Box.h"
#include "game/rooms/room055/Level055Ceil.h"
#include "game/rooms/room055/Level055Gun.h"
#include "game/rooms/room055/Level055Lock.h"

namespace vr {

/// Registers room 55's own components.
void RegisterRoom055Types(eng::Registry& registry) {
    Level055Gun::Register(registry);
    Level055Lock::Register(registry);
    Level055Ceil::Register(registry);
    Level055Box::Register(registry);
    Level055Barrel::Register(registry);
}

} // namespace vr
