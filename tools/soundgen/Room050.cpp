#include "Kit.h"

namespace soundgen {

/// A heavy wooden board tipped away from the wall: a scrape along the floor and a dull thud.
Buffer Room050Board() {
    Buffer b(0.8, false);
    Noise(b, 0, 0.45, 0.8, 700, 501);
    Glide(b, 0, 180, 120, 0.45, 0.12);
    Tone(b, 0.48, 95, 0.2, 1.0, 18);
    Noise(b, 0.48, 0.1, 0.7, 500, 502);
    b.Normalize(0.55);
    return b;
}

/// A folded sheet of paper opened out: two crisp rustles.
Buffer Room050Paper() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.14, 0.9, 4200, 503);
    Noise(b, 0.2, 0.2, 0.7, 3400, 504);
    Noise(b, 0.22, 0.12, 0.4, 7000, 505);
    b.Normalize(0.45);
    return b;
}

/// The hook catching the ring: the chain rattles taut and the bar on the doors knocks up against its stop.
Buffer Room050Chain() {
    Buffer b(1.2, false);
    Tone(b, 0, 1500, 0.05, 0.5, 100);
    for (int i = 0; i < 7; ++i) {
        double t = 0.12 + i * 0.07;
        Tone(b, t, 1900 + (i % 3) * 260, 0.04, 0.45, 120);
        Noise(b, t, 0.03, 0.5, 5200, 506 + static_cast<uint32_t>(i));
    }
    Tone(b, 0.7, 210, 0.25, 0.9, 16);
    Tone(b, 0.7, 630, 0.1, 0.4, 50);
    Noise(b, 0.7, 0.06, 0.8, 1200, 520);
    b.Normalize(0.6);
    return b;
}

/// Room 50's own sounds.
std::vector<KitSound> Room050Sounds() {
    return {{"room050_board.wav", Room050Board},
            {"room050_paper.wav", Room050Paper},
            {"room050_chain.wav", Room050Chain}};
}

} // namespace soundgen
