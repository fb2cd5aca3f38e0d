#include "Kit.h"

namespace soundgen {

/// A heavy steel gate rumbling along its rail.
Buffer Room034Gate() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.6, 0.5, 700, 341);
    Glide(b, 0, 110, 80, 0.6, 0.3);
    Tone(b, 0, 900, 0.03, 0.4, 90);
    Noise(b, 0.55, 0.08, 0.9, 2000, 343);
    b.Normalize(0.55);
    return b;
}

/// A chain rattling link by link through a pulley.
Buffer Room034Chain() {
    Buffer b(0.8, false);
    for (int i = 0; i < 9; ++i) {
        const double t = i * 0.08;
        Tone(b, t, 1800 + 150 * (i % 3), 0.025, 0.5, 120);
        Noise(b, t, 0.03, 0.6, 4200, 347 + i);
    }
    Glide(b, 0, 70, 55, 0.75, 0.2);
    b.Normalize(0.5);
    return b;
}

/// Room 34's own sounds.
std::vector<KitSound> Room034Sounds() {
    return {{"room034_gate.wav", Room034Gate}, {"room034_chain.wav", Room034Chain}};
}

} // namespace soundgen
