#include "engine/data/Registry.h"
#include "game/rooms/room002/Level002Carpet.h"
#include "game/rooms/room002/Level002Controller.h"
#include "game/rooms/room002/Level002Help.h"
#include "game/rooms/room002/Level002Lock.h"

namespace vr {

/// Registers room 2's own components.
void RegisterRoom002Types(eng::Registry& registry) {
    Level002Carpet::Register(registry);
    Level002Lock::Register(registry);
    Level002Controller::Register(registry);
    // The guide after the room's own types; its base came with the help types.
    Level002Help::Register(registry);
}

} // namespace vr
