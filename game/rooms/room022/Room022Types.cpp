#include "engine/data/Registry.h"
#include "game/rooms/room022/Level022Anthen.h"

namespace vr {

/// Registers room 22's own components.
void RegisterRoom022Types(eng::Registry& registry) {
    Level022Anthen::Register(registry);
}

} // namespace vr
