#include "engine/data/Registry.h"
#include "game/rooms/room063/Level063Controller.h"

namespace vr {

/// Registers room 63's own components.
void RegisterRoom063Types(eng::Registry& registry) {
    Level063Controller::Register(registry);
}

} // namespace vr
