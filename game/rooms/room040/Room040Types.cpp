#include "engine/data/Registry.h"
#include "game/rooms/room040/Level040Button.h"
#include "game/rooms/room040/Level040Controller.h"

namespace vr {

/// Registers room 40's own components.
void RegisterRoom040Types(eng::Registry& registry) {
    Level040Button::Register(registry);
    Level040Controller::Register(registry);
}

} // namespace vr
