#include "Kit.h"

namespace soundgen {

/// A brass tile pushed along its groove: a short scrape ending in a soft click.
Buffer Room065Slide() {
    Buffer b(0.32, false);
    Noise(b, 0, 0.2, 0.5, 1400, 651);
    Glide(b, 0, 220, 170, 0.2, 0.18);
    Noise(b, 0.2, 0.03, 1.1, 3200, 653);
    Tone(b, 0.2, 900, 0.04, 0.5, 90);
    b.Normalize(0.5);
    return b;
}

/// Room 65's own sounds.
std::vector<KitSound> Room065Sounds() {
    return {{"room065_slide.wav", Room065Slide}};
}

} // namespace soundgen
