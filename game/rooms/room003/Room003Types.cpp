#include "engine/data/Registry.h"
#include "game/rooms/room003/Level003.h"
#include "game/rooms/room003/Level003Door.h"

namespace vr {

/// Registers room 3's own components.
void RegisterRoom003Types(eng::Registry& registry) {
    Level003::Register(registry);
    Level003Door::Register(registry);
}

} // namespace vr
