#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/help/Master.h"

namespace vr {

void RegisterHelpTypes(eng::Registry& registry) {
    Master::Register(registry);
}

} // namespace vr
