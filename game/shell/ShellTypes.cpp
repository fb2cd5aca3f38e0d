#include "engine/data/Registry.h"
#include "game/GameTypes.h"

namespace vr {

void RegisterShellTypes(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr

#include "engine/data/Resources.h"

namespace vr {

void RegisterShellLoaders(eng::Resources& resources) {
    (void)resources;
}

} // namespace vr
