#include "engine/data/Registry.h"
#include "game/rooms/room066/Level066Controller.h"

namespace vr {

/// Registers room 66's own components.
void RegisterRoom066Types(eng::Registry& registry) {
    Level066Controller::Register(registry);
}

} // namespace vr
