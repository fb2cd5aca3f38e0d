#include "engine/data/Registry.h"
#include "game/rooms/room003/Level003.h"
#include "game/rooms/room003/Level003Door.h"
#include "game/rooms/room003/Level003Help.h"

namespace vr {

/// Registers room 3's own components.
void RegisterRoom003Types(eng::Registry& registry) {
    Level003::Register(registry);
    Level003Door::Register(registry);
    // The guide after the room's own types; its base came with the help types.
    Level003Help::Register(registry);
}

} // namespace vr
