#include "engine/data/Registry.h"
#include "game/rooms/room006/Level006Canon.h"
#include "game/rooms/room006/Level006Help.h"

namespace vr {

/// Registers room 6's own components.
void RegisterRoom006Types(eng::Registry& registry) {
    Level006Canon::Register(registry);
    Level006Help::Register(registry);
}

} // namespace vr
