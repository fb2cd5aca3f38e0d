#include "engine/data/Registry.h"

namespace vr {

/// Registers room 3's own components.
void RegisterRoom003Types(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
