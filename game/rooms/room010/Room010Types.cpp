#include "engine/data/Registry.h"

namespace vr {

/// Registers room 10's own components.
void RegisterRoom010Types(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
