#include "engine/data/Registry.h"
#include "game/GameTypes.h"

namespace vr {

void RegisterHelpTypes(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
