#include "Kit.h"

namespace soundgen {

/// The board of tiles swung up in front of the wall.
Buffer Room045Open() {
    Buffer b(0.5, false);
    Noise(b, 0, 0.35, 0.6, 1300, 451);
    Glide(b, 0.02, 220, 440, 0.3, 0.12);
    Tone(b, 0.34, 880, 0.06, 0.25, 70);
    b.Normalize(0.45);
    return b;
}

/// The marker set down on a tile: a soft brass click.
Buffer Room045Select() {
    Buffer b(0.25, false);
    Tone(b, 0, 1320, 0.03, 0.35, 140);
    Pluck(b, 0.01, Note(76), 0.2, 0.4, 0.6);
    b.Normalize(0.4);
    return b;
}

/// The marker sliding across the tiles.
Buffer Room045Slide() {
    Buffer b(0.3, false);
    Noise(b, 0, 0.22, 0.5, 2400, 457);
    Glide(b, 0, 520, 300, 0.2, 0.1);
    Tone(b, 0.2, 600, 0.04, 0.25, 120);
    b.Normalize(0.35);
    return b;
}

/// Tiles left free: the board clears with a falling buzz.
Buffer Room045Clear() {
    Buffer b(0.6, false);
    Buzz(b, 0, 180, 0.25, 0.3);
    Glide(b, 0.05, 420, 160, 0.45, 0.15);
    Noise(b, 0.1, 0.35, 0.3, 900, 461);
    b.Normalize(0.45);
    return b;
}

/// Room 45's own sounds.
std::vector<KitSound> Room045Sounds() {
    return {{"room045_open.wav", Room045Open},
            {"room045_select.wav", Room045Select},
            {"room045_slide.wav", Room045Slide},
            {"room045_clear.wav", Room045Clear}};
}

} // namespace soundgen
