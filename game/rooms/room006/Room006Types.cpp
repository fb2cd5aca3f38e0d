#include "engine/data/Registry.h"

namespace vr {

/// Registers room 6's own components.
void RegisterRoom006Types(eng::Registry& registry) {
    (void)registry;
}

} // namespace vr
