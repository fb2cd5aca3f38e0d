#include "engine/data/Registry.h"
#include "game/rooms/room069/Level069Controller.h"

namespace vr {

/// Registers room 69's own components.
void RegisterRoom069Types(eng::Registry& registry) {
    Level069Controller::Register(registry);
}

} // namespace vr
