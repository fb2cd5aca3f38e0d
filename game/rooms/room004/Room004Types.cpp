#include "engine/data/Registry.h"

namespace vr {

/// Registers room 4's own components.
void RegisterRoom004Types(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
