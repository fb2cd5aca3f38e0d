#include "engine/data/Registry.h"

namespace vr {

/// Registers room 5's own components.
void RegisterRoom005Types(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
