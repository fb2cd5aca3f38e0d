/*
 * Gives the registry to the room's seven components in turn, and each adds its own type name and
 * fields. A component left out of this list would not be registered here, so a new one needs its
 * include and its call.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room035/Level035Cauldron.h"
#include "game/rooms/room035/Level035Doors.h"
#include "game/rooms/room035/Level035FireCollider.h"
#include "game/rooms/room035/Level035Key.h"
#include "game/rooms/room035/Level035KeyView.h"
#include "game/rooms/room035/Level035Snow.h"
#include "game/rooms/room035/Level035Torch.h"

namespace vr {

/// Registers room 35's own components.
void RegisterRoom035Types(eng::Registry& registry) {
    Level035FireCollider::Register(registry);
    Level035Torch::Register(registry);
    Level035Cauldron::Register(registry);
    Level035Snow::Register(registry);
    Level035Key::Register(registry);
    Level035Doors::Register(registry);
    Level035KeyView::Register(registry);
}

} // namespace vr
