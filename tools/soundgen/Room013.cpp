#include "Kit.h"

namespace soundgen {

/// A wooden drawer pulled out: a short rumble of wood on wood and a knock as it stops.
Buffer Room013Drawer() {
    Buffer b(0.5, false);
    Noise(b, 0, 0.3, 1, 900, 131);
    Noise(b, 0, 0.3, 0.8, 260, 132);
    Tone(b, 0.28, 180, 0.12, 0.9, 30);
    Tone(b, 0.28, 420, 0.05, 0.35, 80);
    b.Normalize(0.55);
    return b;
}

/// The magnifying glass held up to the painting: a soft glassy shimmer rising.
Buffer Room013Lens() {
    Buffer b(0.9, false);
    Glide(b, 0, 600, 1200, 0.25, 0.12);
    Bell(b, 0.05, Note(88), 0.6, 0.4);
    Bell(b, 0.13, Note(92), 0.6, 0.35);
    Bell(b, 0.21, Note(95), 0.65, 0.35);
    b.Normalize(0.5);
    return b;
}

/// Room 13's own sounds.
std::vector<KitSound> Room013Sounds() {
    return {{"room013_drawer.wav", Room013Drawer}, {"room013_lens.wav", Room013Lens}};
}

} // namespace soundgen
