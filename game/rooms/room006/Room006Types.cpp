#include "engine/data/Registry.h"
#include "game/rooms/room006/Level006Canon.h"

namespace vr {

/// Registers room 6's own components.
void RegisterRoom006Types(eng::Registry& registry) {
    Level006Canon::Register(registry);
}

} // namespace vr
