#include "Kit.h"

namespace soundgen {

/// Room 6's own sounds.
std::vector<KitSound> Room006Sounds() {
    return {};
}

} // namespace soundgen
