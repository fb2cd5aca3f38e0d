#include "engine/data/Registry.h"
#include "game/rooms/room030/Level030Button.h"
#include "game/rooms/room030/Level030Controller.h"

namespace vr {

/// Registers room 30's own components.
void RegisterRoom030Types(eng::Registry& registry) {
    Level030Button::Register(registry);
    Level030Controller::Register(registry);
}

} // namespace vr
