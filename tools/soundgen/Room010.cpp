#include "Kit.h"

namespace soundgen {

/// Room 10's own sounds.
std::vector<KitSound> Room010Sounds() {
    return {};
}

} // namespace soundgen
