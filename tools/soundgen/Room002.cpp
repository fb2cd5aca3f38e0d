#include "Kit.h"

namespace soundgen {

namespace {

/// A soft swish of cloth sliding over the floor boards.
Buffer CarpetDrag() {
    Buffer b(0.55, false);
    Noise(b, 0, 0.5, 1, 1400, 21);
    Noise(b, 0.05, 0.45, 0.7, 380, 22);
    b.Normalize(0.45);
    return b;
}

/// A key slid into a padlock and turned: a scrape and two small metal clicks.
Buffer KeyTurn() {
    Buffer b(0.45, false);
    Noise(b, 0, 0.12, 0.6, 3200, 23);
    Tone(b, 0.14, 2600, 0.05, 1, 90);
    Tone(b, 0.14, 5200, 0.03, 0.3, 140);
    Tone(b, 0.3, 2100, 0.06, 0.9, 80);
    Bell(b, 0.3, Note(91), 0.15, 0.25);
    b.Normalize(0.55);
    return b;
}

/// The shackle springs open and the padlock drops: a clack, then a heavy thud with a ring.
Buffer LockOpen() {
    Buffer b(0.8, false);
    Tone(b, 0, 1800, 0.05, 1, 70);
    Bell(b, 0.02, Note(86), 0.3, 0.35);
    Tone(b, 0.28, 90, 0.25, 1, 16);
    Noise(b, 0.28, 0.18, 0.9, 600, 24);
    Bell(b, 0.3, Note(74), 0.5, 0.3);
    b.Normalize(0.6);
    return b;
}

} // namespace

/// Room 2's own sounds.
std::vector<KitSound> Room002Sounds() {
    return {
        {"room002_carpet_drag.wav", CarpetDrag},
        {"room002_key_turn.wav", KeyTurn},
        {"room002_lock_open.wav", LockOpen},
    };
}

} // namespace soundgen
