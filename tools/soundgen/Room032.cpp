#include "Kit.h"

namespace soundgen {

namespace {

/// One snip of the wire cutters: a short bright crack over a metallic ping.
Buffer Room032Cut() {
    Buffer b(0.3, false);
    Noise(b, 0, 0.04, 0.7, 5000, 321);
    Tone(b, 0.005, 2600, 0.05, 0.5, 90);
    Tone(b, 0.01, 1900, 0.12, 0.25, 40);
    b.Normalize(0.45);
    return b;
}

/// The cut-out piece of wire mesh falling and rattling on the floor.
Buffer Room032Fence() {
    Buffer b(0.9, false);
    for (int i = 0; i < 6; ++i) {
        Tone(b, 0.08 * i + 0.01 * (i % 2), 1200 - 90 * i, 0.1, 0.6 - 0.08 * i, 45);
        Noise(b, 0.08 * i, 0.05, 0.35 - 0.04 * i, 3500, 322 + i);
    }
    Tone(b, 0, 310, 0.5, 0.3, 10);
    b.Normalize(0.5);
    return b;
}

/// The cardboard flaps folding open: a dull papery rustle.
Buffer Room032Box() {
    Buffer b(0.45, false);
    Noise(b, 0, 0.18, 0.5, 900, 323);
    Noise(b, 0.2, 0.15, 0.4, 700, 324);
    Tone(b, 0.02, 140, 0.1, 0.4, 40);
    b.Normalize(0.4);
    return b;
}

/// The four screws turned out of the cabinet door: quick ratcheting ticks.
Buffer Room032Screws() {
    Buffer b(1.0, false);
    for (int i = 0; i < 14; ++i)
        Tone(b, 0.065 * i, 2100 + 150 * (i % 2), 0.02, 0.45, 150);
    Noise(b, 0, 0.95, 0.08, 3000, 325);
    b.Normalize(0.4);
    return b;
}

/// The steel cabinet door swinging open on its hinges: a short creak.
Buffer Room032Creak() {
    Buffer b(0.6, false);
    Glide(b, 0, 380, 560, 0.45, 0.35);
    Glide(b, 0.05, 760, 1120, 0.4, 0.12);
    Noise(b, 0, 0.5, 0.1, 1500, 326);
    b.Normalize(0.4);
    return b;
}

} // namespace

/// Room 32's own sounds.
std::vector<KitSound> Room032Sounds() {
    return {{"room032_cut.wav", Room032Cut},
            {"room032_fence.wav", Room032Fence},
            {"room032_box.wav", Room032Box},
            {"room032_screws.wav", Room032Screws},
            {"room032_creak.wav", Room032Creak}};
}

} // namespace soundgen
