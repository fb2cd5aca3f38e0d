#include "engine/data/Registry.h"
#include "game/rooms/room032/Level032Fence.h"

namespace vr {

/// Registers room 32's own components.
void RegisterRoom032Types(eng::Registry& registry) {
    Level032Fence::Register(registry);
}

} // namespace vr
