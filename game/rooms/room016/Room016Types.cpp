/*
 * Gathers the registration of the room's three component types into one call that adds them to the
 * registry passed in.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room016/Level016Froze.h"
#include "game/rooms/room016/Level016OvenDoor.h"
#include "game/rooms/room016/Level016OvenRegion.h"

namespace vr {

/// Registers room 16's own components.
void RegisterRoom016Types(eng::Registry& registry) {
    Level016Froze::Register(registry);
    Level016OvenDoor::Register(registry);
    Level016OvenRegion::Register(registry);
}

} // namespace vr
