#include "engine/data/Registry.h"
#include "game/rooms/room046/Level046Scroll.h"
#include "game/rooms/room046/Level046Tip.h"

namespace vr {

/// Registers room 46's own components.
void RegisterRoom046Types(eng::Registry& registry) {
    Level046Scroll::Register(registry);
    Level046Tip::Register(registry);
}

} // namespace vr
