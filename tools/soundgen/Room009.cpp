#include "Kit.h"

namespace soundgen {

namespace {

/// A wooden plank scraping up off its hooks, with a small creak.
Buffer PlankDrag() {
    Buffer b(0.5, false);
    Noise(b, 0, 0.4, 1, 900, 111);
    Glide(b, 0.05, 310, 380, 0.3, 0.25);
    Tone(b, 0, 1400, 0.04, 0.4, 90);
    b.Normalize(0.45);
    return b;
}

/// The plank lands flat on the floor: a deep wooden thud and a short rattle.
Buffer PlankHit() {
    Buffer b(0.7, false);
    Tone(b, 0, 75, 0.35, 1, 14);
    Tone(b, 0, 150, 0.2, 0.5, 24);
    Noise(b, 0, 0.12, 1.2, 700, 113);
    Tone(b, 0.13, 110, 0.15, 0.35, 30);
    Noise(b, 0.13, 0.08, 0.4, 900, 117);
    b.Normalize(0.65);
    return b;
}

} // namespace

/// Room 9's own sounds.
std::vector<KitSound> Room009Sounds() {
    return {
        {"room009_plank_drag.wav", PlankDrag},
        {"room009_plank_hit.wav", PlankHit},
    };
}

} // namespace soundgen
