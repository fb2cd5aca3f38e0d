#include "engine/data/Registry.h"
#include "game/rooms/room024/Level024Hole.h"
#include "game/rooms/room024/Level024RopeWithMagnet.h"

namespace vr {

/// Registers room 24's own components.
void RegisterRoom024Types(eng::Registry& registry) {
    Level024Hole::Register(registry);
    Level024RopeWithMagnet::Register(registry);
}

} // namespace vr
