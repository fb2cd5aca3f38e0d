#include "Kit.h"

namespace soundgen {

/// Room 2's own sounds.
std::vector<KitSound> Room002Sounds() {
    return {};
}

} // namespace soundgen
