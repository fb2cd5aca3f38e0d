#include "Kit.h"

namespace soundgen {

/// Room 7's own sounds.
std::vector<KitSound> Room007Sounds() {
    return {};
}

} // namespace soundgen
