/*
 * Passes the registry to the Register function of each of room 31's six component types, which
 * adds the type under its name; a new component of this room needs its own call here.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room031/Level031Bucket.h"
#include "game/rooms/room031/Level031Door.h"
#include "game/rooms/room031/Level031Fish.h"
#include "game/rooms/room031/Level031Floor.h"
#include "game/rooms/room031/Level031Hole.h"
#include "game/rooms/room031/Level031Keys.h"

namespace vr {

/// Registers room 31's own components.
void RegisterRoom031Types(eng::Registry& registry) {
    Level031Hole::Register(registry);
    Level031Floor::Register(registry);
    Level031Bucket::Register(registry);
    Level031Fish::Register(registry);
    Level031Door::Register(registry);
    Level031Keys::Register(registry);
}

} // namespace vr
