#include "engine/data/Registry.h"
#include "game/rooms/room009/Level009Plank.h"

namespace vr {

/// Registers room 9's own components.
void RegisterRoom009Types(eng::Registry& registry) {
    Level009Plank::Register(registry);
}

} // namespace vr
