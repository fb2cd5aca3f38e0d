#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/rooms/room001/Level001Button.h"
#include "game/shell/room/RoomShellTypes.h"

namespace vr {

void RegisterRoom002Types(eng::Registry& registry);
void RegisterRoom003Types(eng::Registry& registry);
void RegisterRoom004Types(eng::Registry& registry);
void RegisterRoom005Types(eng::Registry& registry);
void RegisterRoom006Types(eng::Registry& registry);
void RegisterRoom007Types(eng::Registry& registry);
void RegisterRoom008Types(eng::Registry& registry);
void RegisterRoom009Types(eng::Registry& registry);
void RegisterRoom010Types(eng::Registry& registry);

void RegisterRoomTypes(eng::Registry& registry) {
    // The room controller, portals and room bases come before every room's own types.
    RegisterRoomShellTypes(registry);
    Level001Button::Register(registry);
    RegisterRoom002Types(registry);
    RegisterRoom003Types(registry);
    RegisterRoom004Types(registry);
    RegisterRoom005Types(registry);
    RegisterRoom006Types(registry);
    RegisterRoom007Types(registry);
    RegisterRoom008Types(registry);
    RegisterRoom009Types(registry);
    RegisterRoom010Types(registry);
}

} // namespace vr
