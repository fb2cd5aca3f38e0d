/*
 * Hands one registry to the static Register of the controller, the cell and the mage in turn,
 * keeping nothing itself.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room057/Level057Cell.h"
#include "game/rooms/room057/Level057Controller.h"
#include "game/rooms/room057/Level057Mage.h"

namespace vr {

/// Registers room 57's own components.
void RegisterRoom057Types(eng::Registry& registry) {
    Level057Controller::Register(registry);
    Level057Cell::Register(registry);
    Level057Mage::Register(registry);
}

} // namespace vr
