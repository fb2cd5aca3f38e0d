#include "Kit.h"

namespace soundgen {

/// A knife through a wedge of cheese: a short swish, then a soft thunk on the wooden board.
Buffer Room014Cut() {
    Buffer b(0.45, false);
    Noise(b, 0, 0.12, 0.8, 4200, 141);
    Tone(b, 0.1, 160, 0.14, 1, 30);
    Noise(b, 0.1, 0.06, 0.7, 700, 142);
    Tone(b, 0.1, 520, 0.04, 0.3, 90);
    b.Normalize(0.55);
    return b;
}

/// The parrot's happy squawk: two quick chirps gliding up and down.
Buffer Room014Squawk() {
    Buffer b(0.6, false);
    Glide(b, 0, 900, 1700, 0.12, 0.5);
    Glide(b, 0, 1800, 3400, 0.12, 0.15);
    Glide(b, 0.16, 1600, 1100, 0.18, 0.55);
    Glide(b, 0.16, 3200, 2200, 0.18, 0.15);
    Noise(b, 0.16, 0.16, 0.2, 3000, 143);
    b.Normalize(0.5);
    return b;
}

/// Wings flapping as the parrot takes off: a run of soft air bursts.
Buffer Room014Flutter() {
    Buffer b(1.2, false);
    for (int i = 0; i < 9; ++i)
        Noise(b, i * 0.12, 0.1, 1 - i * 0.07, 900, 144 + uint32_t(i));
    b.Normalize(0.45);
    return b;
}

/// Room 14's own sounds.
std::vector<KitSound> Room014Sounds() {
    return {{"room014_cut.wav", Room014Cut},
            {"room014_squawk.wav", Room014Squawk},
            {"room014_flutter.wav", Room014Flutter}};
}

} // namespace soundgen
