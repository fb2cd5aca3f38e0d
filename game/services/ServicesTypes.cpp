#include "engine/data/Registry.h"
#include "game/GameTypes.h"

namespace vr {

void RegisterServicesTypes(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
