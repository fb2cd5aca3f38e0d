#include "engine/data/Registry.h"
#include "game/rooms/room017/Level017Arrow.h"
#include "game/rooms/room017/Level017Controller.h"

namespace vr {

/// Registers room 17's own components.
void RegisterRoom017Types(eng::Registry& registry) {
    Level017Arrow::Register(registry);
    Level017Controller::Register(registry);
}

} // namespace vr
