#include "game/GameTypes.h"
#include "game/rooms/RoomList.h"
#include "game/shell/room/RoomShellTypes.h"

namespace vr {

void RegisterRoomTypes(eng::Registry& registry) {
    // The room controller, portals and room bases come before every room's own types.
    RegisterRoomShellTypes(registry);
    RegisterEveryRoomsTypes(registry);
}

} // namespace vr
