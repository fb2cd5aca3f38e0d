#include "engine/data/Registry.h"
#include "game/GameTypes.h"

namespace vr {

void RegisterInteractionTypes(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
