#include "Kit.h"

namespace soundgen {

namespace {

/// Paper unrolling: a few soft rustles, brighter at the end as the sheet snaps flat.
Buffer Room036Paper() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.12, 0.35, 1800, 3601);
    Noise(b, 0.1, 0.14, 0.3, 2400, 3602);
    Noise(b, 0.22, 0.16, 0.35, 2000, 3603);
    Noise(b, 0.4, 0.08, 0.5, 4200, 3604);
    b.Normalize(0.45);
    return b;
}

/// The wheel taken in hand: a run of dry ratchet clicks.
Buffer Room036Ratchet() {
    Buffer b(0.55, false);
    for (int i = 0; i < 6; ++i) {
        const double t = 0.08 * i;
        Noise(b, t, 0.015, 0.6, 5200, uint32_t(3610 + i));
        Tone(b, t, Note(79 - i % 2), 0.05, 0.25, 60);
    }
    b.Normalize(0.4);
    return b;
}

} // namespace

/// Room 36's own sounds.
std::vector<KitSound> Room036Sounds() {
    return {{"room036_paper.wav", Room036Paper}, {"room036_ratchet.wav", Room036Ratchet}};
}

} // namespace soundgen
