#include "engine/data/Registry.h"
#include "game/rooms/room042/Level042Droid.h"
#include "game/rooms/room042/Level042Dron.h"

namespace vr {

/// Registers room 42's own components.
void RegisterRoom042Types(eng::Registry& registry) {
    Level042Dron::Register(registry);
    Level042Droid::Register(registry);
}

} // namespace vr
