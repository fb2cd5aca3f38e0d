#include "Kit.h"

namespace soundgen {

/// The box's lid lifted: a hollow wooden knock, a hinge squeak and the balls inside rattling.
Buffer Room052BoxOpen() {
    Buffer b(0.6, false);
    Tone(b, 0, 160, 0.14, 0.5, 35);
    Noise(b, 0, 0.05, 0.4, 1600, 521);
    Glide(b, 0.06, 520, 380, 0.22, 0.1);
    for (int i = 0; i < 4; ++i)
        Tone(b, 0.28 + i * 0.06, 1100 + 90 * (i % 2), 0.04, 0.16, 110);
    b.Normalize(0.45);
    return b;
}

/// A ball touched on the board: a short, round knock of wood on wood.
Buffer Room052Click() {
    Buffer b(0.16, false);
    Tone(b, 0, 880, 0.05, 0.5, 120);
    Tone(b, 0, 420, 0.09, 0.35, 60);
    Noise(b, 0, 0.02, 0.25, 3000, 522);
    b.Normalize(0.4);
    return b;
}

/// Room 52's own sounds.
std::vector<KitSound> Room052Sounds() {
    return {{"room052_box_open.wav", Room052BoxOpen}, {"room052_click.wav", Room052Click}};
}

} // namespace soundgen
