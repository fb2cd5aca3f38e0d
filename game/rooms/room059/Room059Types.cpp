#include "engine/data/Registry.h"
#include "game/rooms/room059/Level059Cord.h"

namespace vr {

/// Registers room 59's own components.
void RegisterRoom059Types(eng::Registry& registry) {
    Level059Cord::Register(registry);
}

} // namespace vr
