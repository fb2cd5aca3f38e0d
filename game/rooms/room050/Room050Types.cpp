#include "engine/data/Registry.h"
#include "game/rooms/room050/Level050Board.h"
#include "game/rooms/room050/Level050Tip.h"

namespace vr {

/// Registers room 50's own components.
void RegisterRoom050Types(eng::Registry& registry) {
    Level050Board::Register(registry);
    Level050Tip::Register(registry);
}

} // namespace vr
