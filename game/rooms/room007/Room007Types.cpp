/*
 * Adds the barrel, lever holder and help components to the registry passed in, each through its
 * own static Register.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room007/Level007Barrel.h"
#include "game/rooms/room007/Level007Help.h"
#include "game/rooms/room007/Level007LeverHolder.h"

namespace vr {

/// Registers room 7's own components.
void RegisterRoom007Types(eng::Registry& registry) {
    Level007Barrel::Register(registry);
    Level007LeverHolder::Register(registry);
    Level007Help::Register(registry);
}

} // namespace vr
