#include "engine/data/Registry.h"
#include "game/rooms/room005/Level005Help.h"
#include "game/rooms/room005/Level005Lock.h"

namespace vr {

/// Registers room 5's own components.
void RegisterRoom005Types(eng::Registry& registry) {
    Level005Lock::Register(registry);
    Level005Help::Register(registry);
}

} // namespace vr
