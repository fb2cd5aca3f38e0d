#include "engine/data/Registry.h"

namespace vr {

/// Registers room 9's own components.
void RegisterRoom009Types(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
