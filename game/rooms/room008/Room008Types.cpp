#include "engine/data/Registry.h"

namespace vr {

/// Registers room 8's own components.
void RegisterRoom008Types(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
