#include "Kit.h"

namespace soundgen {

/// A rubber mat dragged over a steel deck.
Buffer Room005CoverDrag() {
    Buffer b(0.55, false);
    Noise(b, 0, 0.5, 1.2, 700, 61);
    Noise(b, 0, 0.5, 0.8, 180, 67);
    Glide(b, 0, 90, 110, 0.45, 0.15);
    b.Normalize(0.5);
    return b;
}

/// A hatch wheel turning, the lid clanking open and a splash of bubbles going down.
Buffer Room005Dive() {
    Buffer b(1.1, false);
    Tone(b, 0, 260, 0.12, 0.8, 25);
    Noise(b, 0, 0.05, 1, 2400, 71);
    Noise(b, 0.12, 0.7, 1.3, 500, 73);
    for (int i = 0; i < 7; ++i)
        Glide(b, 0.2 + 0.09 * i, 420 + 60 * (i % 3), 900 + 80 * (i % 4), 0.07, 0.22);
    Glide(b, 0.1, 160, 70, 0.9, 0.2);
    b.Normalize(0.55);
    return b;
}

/// Bubbles rising and the hatch shutting with a clunk.
Buffer Room005Surface() {
    Buffer b(1.0, false);
    for (int i = 0; i < 6; ++i)
        Glide(b, 0.05 * i, 500 + 70 * (i % 3), 1100 + 90 * (i % 2), 0.08, 0.22);
    Noise(b, 0, 0.55, 0.9, 600, 79);
    Glide(b, 0.1, 80, 150, 0.6, 0.18);
    Tone(b, 0.72, 210, 0.22, 0.9, 22);
    Noise(b, 0.72, 0.06, 1, 1800, 83);
    b.Normalize(0.55);
    return b;
}

/// A fizz of cleaning spray, a quick scrub and the lock's shackle snapping open.
Buffer Room005LockClean() {
    Buffer b(1.3, false);
    Noise(b, 0, 0.35, 1.1, 5200, 89);
    Noise(b, 0.3, 0.18, 0.9, 1500, 97);
    Noise(b, 0.5, 0.18, 0.9, 1700, 101);
    Tone(b, 0.85, 1300, 0.08, 0.7, 60);
    Noise(b, 0.85, 0.03, 1, 3000, 103);
    Bell(b, 0.9, Note(86), 0.4, 0.3);
    b.Normalize(0.55);
    return b;
}

/// Room 5's own sounds.
std::vector<KitSound> Room005Sounds() {
    return {{"room005_cover_drag.wav", Room005CoverDrag},
            {"room005_dive.wav", Room005Dive},
            {"room005_surface.wav", Room005Surface},
            {"room005_lock_clean.wav", Room005LockClean}};
}

} // namespace soundgen
