#include "engine/data/Registry.h"
#include "game/rooms/room001/Level001Button.h"

namespace vr {

/// Registers room 1's own components.
void RegisterRoom001Types(eng::Registry& registry) {
    Level001Button::Register(registry);
}

} // namespace vr
