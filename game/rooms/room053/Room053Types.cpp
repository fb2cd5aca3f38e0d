#include "engine/data/Registry.h"
#include "game/rooms/room053/Level053Button.h"
#include "game/rooms/room053/Level053Cut.h"

namespace vr {

/// Registers room 53's own components.
void RegisterRoom053Types(eng::Registry& registry) {
    Level053Button::Register(registry);
    Level053Cut::Register(registry);
}

} // namespace vr
