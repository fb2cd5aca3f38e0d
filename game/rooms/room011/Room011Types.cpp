#include "engine/data/Registry.h"
#include "game/rooms/room011/Level011Mask.h"
#include "game/rooms/room011/Level011Puddle.h"

namespace vr {

/// Registers room 11's own components.
void RegisterRoom011Types(eng::Registry& registry) {
    Level011Mask::Register(registry);
    Level011Puddle::Register(registry);
}

} // namespace vr
