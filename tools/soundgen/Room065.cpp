#include "Kit.h"

namespace soundgen {

/// A finger knocking on a brass tile: a dull click with a short scrape of the tile in its groove.
Buffer Room065Tap() {
    Buffer b(0.3, false);
    Noise(b, 0, 0.025, 1.2, 3000, 651);
    Tone(b, 0, 820, 0.05, 0.55, 80);
    Tone(b, 0, 240, 0.09, 0.4, 35);
    Noise(b, 0.02, 0.18, 0.3, 1200, 653);
    b.Normalize(0.5);
    return b;
}

/// Room 65's own sounds.
std::vector<KitSound> Room065Sounds() {
    return {{"room065_tap.wav", Room065Tap}};
}

} // namespace soundgen
