#include "engine/data/Registry.h"
#include "game/rooms/room051/Level051Safe.h"
#include "game/rooms/room051/Level51Scaner.h"

namespace vr {

/// Registers room 51's own components.
void RegisterRoom051Types(eng::Registry& registry) {
    Level51Scaner::Register(registry);
    Level051Safe::Register(registry);
}

} // namespace vr
