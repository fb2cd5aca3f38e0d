#include "Kit.h"

namespace soundgen {

namespace {

/// A screw turned out of a steel plate: quick ratchet clicks and a last squeak as it comes free.
Buffer Room039Unscrew() {
    Buffer b(0.9, false);
    for (int i = 0; i < 8; ++i)
        Tone(b, 0.05 + 0.08 * i, 2300 + 150 * (i % 2), 0.025, 0.45, 140);
    Noise(b, 0, 0.7, 0.12, 2500, 391);
    Glide(b, 0.7, 1600, 2200, 0.15, 0.2);
    b.Normalize(0.4);
    return b;
}

/// A lock plate dropping off the door: a bright clang and the clatter of the loose screws.
Buffer Room039Clatter() {
    Buffer b(1.0, false);
    Tone(b, 0.55, 740, 0.35, 0.8, 10);
    Tone(b, 0.55, 1110, 0.25, 0.45, 14);
    for (int i = 0; i < 5; ++i)
        Tone(b, 0.62 + 0.06 * i, 1800 + 210 * (i % 3), 0.04, 0.3 - 0.04 * i, 90);
    Noise(b, 0.55, 0.1, 0.45, 3200, 392);
    b.Normalize(0.5);
    return b;
}

/// The potted bush pushed over the floor: leaves rustling and the pot scraping.
Buffer Room039Rustle() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.5, 0.5, 4200, 393);
    Noise(b, 0.05, 0.45, 0.35, 450, 394);
    b.Normalize(0.35);
    return b;
}

} // namespace

/// Room 39's own sounds.
std::vector<KitSound> Room039Sounds() {
    return {{"room039_unscrew.wav", Room039Unscrew},
            {"room039_clatter.wav", Room039Clatter},
            {"room039_rustle.wav", Room039Rustle}};
}

} // namespace soundgen
