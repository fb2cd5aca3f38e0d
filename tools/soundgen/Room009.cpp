#include "Kit.h"

namespace soundgen {

/// Room 9's own sounds.
std::vector<KitSound> Room009Sounds() {
    return {};
}

} // namespace soundgen
