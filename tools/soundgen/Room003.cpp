#include "Kit.h"

namespace soundgen {

/// Room 3's own sounds.
std::vector<KitSound> Room003Sounds() {
    return {};
}

} // namespace soundgen
