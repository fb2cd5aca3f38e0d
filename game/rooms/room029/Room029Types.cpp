#include "engine/data/Registry.h"
#include "game/rooms/room029/Level029Chest.h"
#include "game/rooms/room029/Level029Lever.h"

namespace vr {

/// Registers room 29's own components.
void RegisterRoom029Types(eng::Registry& registry) {
    Level029Chest::Register(registry);
    Level029Lever::Register(registry);
}

} // namespace vr
