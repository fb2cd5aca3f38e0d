#include "Kit.h"

namespace soundgen {

/// Room 8's own sounds.
std::vector<KitSound> Room008Sounds() {
    return {};
}

} // namespace soundgen
