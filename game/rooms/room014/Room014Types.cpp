#include "engine/data/Registry.h"
#include "game/rooms/room014/Level014Cheese.h"
#include "game/rooms/room014/Level014Parrot.h"

namespace vr {

/// Registers room 14's own components.
void RegisterRoom014Types(eng::Registry& registry) {
    Level014Cheese::Register(registry);
    Level014Parrot::Register(registry);
}

} // namespace vr
