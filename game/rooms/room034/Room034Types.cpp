#include "engine/data/Registry.h"
#include "game/rooms/room034/Level034Chain.h"
#include "game/rooms/room034/Level034Door.h"

namespace vr {

/// Registers room 34's own components.
void RegisterRoom034Types(eng::Registry& registry) {
    Level034Door::Register(registry);
    Level034Chain::Register(registry);
}

} // namespace vr
