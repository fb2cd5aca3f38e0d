#include "engine/data/Registry.h"
#include "game/rooms/room067/Level067Skeleton.h"

namespace vr {

/// Registers room 67's own components.
void RegisterRoom067Types(eng::Registry& registry) {
    Level067Skeleton::Register(registry);
}

} // namespace vr
