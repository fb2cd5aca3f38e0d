#include "Kit.h"

namespace soundgen {

/// A heavy lever thrown home, then the gravity field humming as it turns.
Buffer Room010Lever() {
    Buffer b(0.8, false);
    Noise(b, 0, 0.05, 1.3, 2200, 101);
    Tone(b, 0, 140, 0.18, 1, 22);
    Tone(b, 0.01, 610, 0.07, 0.45, 70);
    Glide(b, 0.06, 90, 180, 0.55, 0.28);
    Glide(b, 0.06, 180, 360, 0.55, 0.12);
    Noise(b, 0.06, 0.6, 0.25, 500, 103);
    b.Normalize(0.6);
    return b;
}

/// A ceiling button clicked in by the box, with a short bright chime.
Buffer Room010Button() {
    Buffer b(0.55, false);
    Noise(b, 0, 0.03, 1.2, 3400, 107);
    Tone(b, 0, 1200, 0.04, 0.7, 110);
    Tone(b, 0.02, 260, 0.1, 0.6, 40);
    Bell(b, 0.05, Note(84), 0.5, 0.45);
    Bell(b, 0.11, Note(91), 0.44, 0.35);
    b.Normalize(0.55);
    return b;
}

/// Room 10's own sounds.
std::vector<KitSound> Room010Sounds() {
    return {{"room010_lever.wav", Room010Lever}, {"room010_button.wav", Room010Button}};
}

} // namespace soundgen
