#include "Kit.h"

namespace soundgen {

namespace {

/// The window's latch clicking and its sashes swinging in with a soft creak.
Buffer Room048Window() {
    Buffer b(0.6, false);
    Tone(b, 0, 1700, 0.03, 0.6, 120);
    Tone(b, 0.04, 1200, 0.03, 0.4, 120);
    Glide(b, 0.1, 330, 420, 0.35, 0.12);
    Noise(b, 0.1, 0.35, 0.12, 800, 481);
    b.Normalize(0.35);
    return b;
}

/// Wood scraping along the rack's brackets.
Buffer Room048Slide() {
    Buffer b(0.5, false);
    Noise(b, 0, 0.45, 0.5, 700, 482);
    for (int i = 0; i < 6; ++i)
        Tone(b, 0.03 + 0.07 * i, 160 + 25 * (i % 2), 0.05, 0.25, 40);
    b.Normalize(0.3);
    return b;
}

/// The saw's strokes through the board: rasping pushes and pulls.
Buffer Room048Saw() {
    Buffer b(1.2, false);
    for (int i = 0; i < 6; ++i) {
        double t = 0.2 * i;
        Noise(b, t, 0.16, 0.6, 2400 + 300 * (i % 2), 483 + i);
        Glide(b, t, 520 + 40 * (i % 2), 440, 0.15, 0.08);
    }
    b.Normalize(0.4);
    return b;
}

/// A board landing on the floor: a dull wooden knock.
Buffer Room048Thud() {
    Buffer b(0.4, false);
    Tone(b, 0, 140, 0.15, 0.9, 22);
    Tone(b, 0, 360, 0.08, 0.4, 35);
    Noise(b, 0, 0.12, 0.3, 900, 490);
    b.Normalize(0.45);
    return b;
}

} // namespace

/// Room 48's own sounds.
std::vector<KitSound> Room048Sounds() {
    return {{"room048_window.wav", Room048Window},
            {"room048_slide.wav", Room048Slide},
            {"room048_saw.wav", Room048Saw},
            {"room048_thud.wav", Room048Thud}};
}

} // namespace soundgen
