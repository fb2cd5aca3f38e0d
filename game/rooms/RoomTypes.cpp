#include "engine/data/Registry.h"
#include "game/GameTypes.h"

namespace vr {

void RegisterRoomTypes(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
