#include "Kit.h"

namespace soundgen {

namespace {

/// The magnet tied on and the rope paying out over the well's beam: a creaking run of wooden clicks.
Buffer Room024Winch() {
    Buffer b(1.2, false);
    for (int i = 0; i < 9; ++i)
        Tone(b, 0.05 + 0.12 * i, 320 + 25 * (i % 3), 0.05, 0.5, 70);
    Glide(b, 0, 210, 150, 1.1, 0.15);
    Noise(b, 0, 1.1, 0.25, 1200, 241);
    b.Normalize(0.45);
    return b;
}

/// The magnet catching the key deep in the well: a rising shimmer of bells.
Buffer Room024Magic() {
    Buffer b(1.4, false);
    for (int i = 0; i < 6; ++i)
        Bell(b, 0.07 * i, Note(76 + 3 * i), 0.8, 0.3);
    Pad(b, 0, Note(64), 1.2, 0.2);
    b.Normalize(0.5);
    return b;
}

/// The key turning in the exit's lock: a scrape and a heavy click.
Buffer Room024Unlock() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.25, 0.4, 2200, 242);
    Tone(b, 0.26, 1700, 0.03, 0.6, 120);
    Tone(b, 0.3, 520, 0.12, 1, 35);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 24's own sounds.
std::vector<KitSound> Room024Sounds() {
    return {{"room024_winch.wav", Room024Winch},
            {"room024_magic.wav", Room024Magic},
            {"room024_unlock.wav", Room024Unlock}};
}

} // namespace soundgen
