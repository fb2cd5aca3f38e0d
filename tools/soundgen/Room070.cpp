#include "Kit.h"

namespace soundgen {

namespace {

/// Fish food shaken from the tin: a few dry rattles and soft plinks on the water.
Buffer Room070Feed() {
    Buffer b(0.8, false);
    for (int i = 0; i < 4; ++i)
        Noise(b, i * 0.09, 0.05, 0.6, 5500, 701 + i);
    for (int i = 0; i < 5; ++i)
        Tone(b, 0.3 + i * 0.08, 1400 + i * 170, 0.08, 0.25, 40);
    b.Normalize(0.45);
    return b;
}

/// The net dipping into the tank: a splash, a gurgle rising and drips.
Buffer Room070Splash() {
    Buffer b(1.0, false);
    Noise(b, 0, 0.3, 1.0, 2200, 711);
    Noise(b, 0, 0.12, 0.6, 6000, 712);
    Glide(b, 0.05, 300, 900, 0.25, 0.25);
    for (int i = 0; i < 3; ++i)
        Tone(b, 0.5 + i * 0.13, 1100 - i * 120, 0.07, 0.3, 45);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 70's own sounds.
std::vector<KitSound> Room070Sounds() {
    return {{"room070_feed.wav", Room070Feed}, {"room070_splash.wav", Room070Splash}};
}

} // namespace soundgen
