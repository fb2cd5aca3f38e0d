#include "engine/data/Registry.h"
#include "game/rooms/room021/Level021Light.h"
#include "game/rooms/room021/Level021Planks.h"

namespace vr {

/// Registers room 21's own components.
void RegisterRoom021Types(eng::Registry& registry) {
    Level021Planks::Register(registry);
    Level021Light::Register(registry);
}

} // namespace vr
