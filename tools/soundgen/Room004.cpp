#include "Kit.h"

namespace soundgen {

/// Room 4's own sounds.
std::vector<KitSound> Room004Sounds() {
    return {};
}

} // namespace soundgen
