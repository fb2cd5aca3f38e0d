#include "Kit.h"

namespace soundgen {

/// Room 5's own sounds.
std::vector<KitSound> Room005Sounds() {
    return {};
}

} // namespace soundgen
