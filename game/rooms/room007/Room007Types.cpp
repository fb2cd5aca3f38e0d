#include "engine/data/Registry.h"

namespace vr {

/// Registers room 7's own components.
void RegisterRoom007Types(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
