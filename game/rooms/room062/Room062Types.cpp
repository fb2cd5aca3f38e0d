#include "engine/data/Registry.h"
#include "game/rooms/room062/Level062Controller.h"

namespace vr {

/// Registers room 62's own components.
void RegisterRoom062Types(eng::Registry& registry) {
    Level062Controller::Register(registry);
}

} // namespace vr
