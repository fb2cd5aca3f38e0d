#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/rooms/room001/Level001Button.h"
#include "game/shell/room/RoomShellTypes.h"

namespace vr {

void RegisterRoomTypes(eng::Registry& registry) {
    // The room controller, portals and room bases come before every room's own types.
    RegisterRoomShellTypes(registry);
    Level001Button::Register(registry);
}

} // namespace vr
