#include "engine/data/Registry.h"
#include "game/rooms/room058/Level058Head.h"
#include "game/rooms/room058/Level058Lock.h"

namespace vr {

/// Registers room 58's own components.
void RegisterRoom058Types(eng::Registry& registry) {
    Level058Head::Register(registry);
    Level058Lock::Register(registry);
}

} // namespace vr
