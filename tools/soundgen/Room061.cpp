#include "Kit.h"

namespace soundgen {

/// The chest's lid lifted: a wooden knock, a creak of the hinges and the tokens inside clinking.
Buffer Room061BoxOpen() {
    Buffer b(0.6, false);
    Tone(b, 0, 150, 0.15, 0.5, 30);
    Noise(b, 0, 0.05, 0.35, 1400, 611);
    Glide(b, 0.05, 430, 610, 0.24, 0.1);
    for (int i = 0; i < 3; ++i)
        Tone(b, 0.3 + i * 0.07, 1500 - 120 * i, 0.05, 0.16, 90);
    b.Normalize(0.45);
    return b;
}

/// A token touched on the chain: a short brass tick.
Buffer Room061Tap() {
    Buffer b(0.14, false);
    Tone(b, 0, 1250, 0.05, 0.45, 110);
    Tone(b, 0, 620, 0.08, 0.3, 70);
    Noise(b, 0, 0.015, 0.2, 3500, 612);
    b.Normalize(0.38);
    return b;
}

/// The chain's panel rising out of the chest: a soft rising slide with a click at the top.
Buffer Room061Panel() {
    Buffer b(0.9, false);
    Glide(b, 0, 220, 520, 0.8, 0.16);
    Noise(b, 0, 0.8, 0.08, 900, 613);
    Tone(b, 0.82, 980, 0.06, 0.3, 80);
    b.Normalize(0.4);
    return b;
}

/// Room 61's own sounds.
std::vector<KitSound> Room061Sounds() {
    return {{"room061_box_open.wav", Room061BoxOpen},
            {"room061_tap.wav", Room061Tap},
            {"room061_panel.wav", Room061Panel}};
}

} // namespace soundgen
