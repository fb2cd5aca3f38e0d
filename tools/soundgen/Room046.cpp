#include "Kit.h"

namespace soundgen {

/// A sheet of paper rolled open or shut: short dry rustles ending in a soft flap.
Buffer Room046Paper() {
    Buffer b(0.55, false);
    Noise(b, 0, 0.1, 0.3, 2200, 4601);
    Noise(b, 0.08, 0.12, 0.35, 3000, 4602);
    Noise(b, 0.2, 0.1, 0.3, 1600, 4603);
    Noise(b, 0.34, 0.06, 0.45, 4600, 4604);
    b.Normalize(0.42);
    return b;
}

/// A heavy book tipped out of the row: a woody scrape, a click in the wall behind it and a metal piece
/// dropping to the floor.
Buffer Room046Book() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.25, 0.7, 900, 4611);
    Tone(b, 0.22, 1300, 0.04, 0.6, 110);
    Tone(b, 0.26, 2000, 0.03, 0.4, 120);
    Tone(b, 0.55, 520, 0.12, 0.7, 40);
    Tone(b, 0.55, 1560, 0.06, 0.4, 60);
    Tone(b, 0.72, 640, 0.08, 0.4, 50);
    b.Normalize(0.55);
    return b;
}

/// The crank pushed onto the winch's square shaft: a metal clack.
Buffer Room046CrankOn() {
    Buffer b(0.4, false);
    Noise(b, 0, 0.04, 1.0, 2800, 4621);
    Tone(b, 0, 780, 0.08, 0.8, 70);
    Tone(b, 0.02, 1900, 0.04, 0.5, 100);
    b.Normalize(0.55);
    return b;
}

/// The crank wound round and the steel shutter rolling up: a ratchet over a rumbling roll, then a knock.
Buffer Room046Shutter() {
    Buffer b(1.9, false);
    for (int i = 0; i < 12; ++i) {
        const double t = 0.12 * i;
        Noise(b, t, 0.015, 0.6, 4800, uint32_t(4630 + i));
        Tone(b, t, 1200 + 40 * (i % 3), 0.03, 0.3, 90);
    }
    Noise(b, 0.1, 1.5, 0.5, 500, 4650);
    Glide(b, 0.1, 90, 130, 1.5, 0.25);
    Tone(b, 1.62, 160, 0.2, 0.9, 25);
    Noise(b, 1.62, 0.08, 0.7, 1200, 4651);
    b.Normalize(0.6);
    return b;
}

/// Room 46's own sounds.
std::vector<KitSound> Room046Sounds() {
    return {{"room046_paper.wav", Room046Paper},
            {"room046_book.wav", Room046Book},
            {"room046_crank_on.wav", Room046CrankOn},
            {"room046_shutter.wav", Room046Shutter}};
}

} // namespace soundgen
