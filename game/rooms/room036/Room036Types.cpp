#include "engine/data/Registry.h"
#include "game/rooms/room036/Level036Scroll.h"
#include "game/rooms/room036/Level036Wheel.h"

namespace vr {

/// Registers room 36's own components.
void RegisterRoom036Types(eng::Registry& registry) {
    Level036Scroll::Register(registry);
    Level036Wheel::Register(registry);
}

} // namespace vr
