#include "Kit.h"

namespace soundgen {

/// A chunky brass push button: a short mechanical click and a soft low beep.
Buffer Room044Button() {
    Buffer b(0.25, false);
    Noise(b, 0, 0.02, 1.0, 3200, 441);
    Tone(b, 0, 1200, 0.03, 0.5, 160);
    Tone(b, 0.02, 660, 0.16, 0.45, 28);
    b.Normalize(0.5);
    return b;
}

/// The wall cabinet's door swung open: a creaky hinge and a soft knock against the wall.
Buffer Room044Cabinet() {
    Buffer b(0.7, false);
    Glide(b, 0, 520, 760, 0.35, 0.12);
    Glide(b, 0.05, 1040, 1350, 0.25, 0.05);
    Noise(b, 0, 0.35, 0.4, 900, 442);
    Tone(b, 0.45, 190, 0.14, 0.8, 30);
    Noise(b, 0.45, 0.06, 0.6, 700, 443);
    b.Normalize(0.5);
    return b;
}

/// A cloth rubbed back and forth over glass: three soft swishes and a faint squeak.
Buffer Room044Wipe() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.28, 0.8, 2400, 444);
    Noise(b, 0.3, 0.28, 0.8, 2600, 445);
    Noise(b, 0.6, 0.28, 0.7, 2200, 446);
    Glide(b, 0.62, 1700, 2100, 0.12, 0.05);
    b.Normalize(0.45);
    return b;
}

/// Room 44's own sounds.
std::vector<KitSound> Room044Sounds() {
    return {{"room044_button.wav", Room044Button},
            {"room044_cabinet.wav", Room044Cabinet},
            {"room044_wipe.wav", Room044Wipe}};
}

} // namespace soundgen
