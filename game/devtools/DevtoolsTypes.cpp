#include "engine/data/Registry.h"
#include "game/GameTypes.h"

namespace vr {

void RegisterDevtoolsTypes(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
