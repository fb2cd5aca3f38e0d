#include "Kit.h"

namespace soundgen {

/// The receiver's signal: radio hiss with a faint warbling whistle, a seamless loop.
Buffer Room022Signal() {
    Buffer b(2.0, true);
    Noise(b, 0, 1.0, 0.7, 3000, 221);
    Noise(b, 1.0, 1.0, 0.7, 3000, 223);
    Noise(b, 0.5, 1.0, 0.5, 1200, 227);
    Noise(b, 1.5, 1.0, 0.5, 1200, 229);
    Glide(b, 0, 880, 1180, 0.5, 0.12);
    Glide(b, 0.5, 1180, 940, 0.5, 0.12);
    Glide(b, 1.0, 940, 1240, 0.5, 0.12);
    Glide(b, 1.5, 1240, 880, 0.5, 0.12);
    b.Normalize(0.5);
    return b;
}

/// Room 22's own sounds.
std::vector<KitSound> Room022Sounds() {
    return {{"room022_signal.wav", Room022Signal}};
}

} // namespace soundgen
