#include "engine/data/Registry.h"

namespace vr {

/// Registers room 2's own components.
void RegisterRoom002Types(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
