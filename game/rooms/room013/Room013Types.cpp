#include "engine/data/Registry.h"
#include "game/rooms/room013/Level013Keyboard.h"

namespace vr {

/// Registers room 13's own components.
void RegisterRoom013Types(eng::Registry& registry) {
    Level013Keyboard::Register(registry);
}

} // namespace vr
