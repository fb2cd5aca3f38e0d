/*
 * Gathers the three static Register calls of room 38, so a caller needs only to pass the registry.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room038/Level038Bowl.h"
#include "game/rooms/room038/Level038Bridge.h"
#include "game/rooms/room038/Level038Chain.h"

namespace vr {

/// Registers room 38's own components.
void RegisterRoom038Types(eng::Registry& registry) {
    Level038Chain::Register(registry);
    Level038Bowl::Register(registry);
    Level038Bridge::Register(registry);
}

} // namespace vr
