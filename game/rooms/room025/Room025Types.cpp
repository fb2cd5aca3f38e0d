#include "engine/data/Registry.h"
#include "game/rooms/room025/Level025Controller.h"
#include "game/rooms/room025/Level025Gong.h"

namespace vr {

/// Registers room 25's own components.
void RegisterRoom025Types(eng::Registry& registry) {
    Level025Gong::Register(registry);
    Level025Controller::Register(registry);
}

} // namespace vr
