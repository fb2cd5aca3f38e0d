#include "Kit.h"

namespace soundgen {

namespace {

/// The axe swung through the air: a short falling rush.
Buffer Room041Swing() {
    Buffer b(0.4, false);
    Noise(b, 0, 0.35, 0.5, 1400, 411);
    Glide(b, 0, 260, 140, 0.3, 0.08);
    b.Normalize(0.35);
    return b;
}

/// The blade biting into a board: a dull knock and the crack of splitting wood.
Buffer Room041Chop() {
    Buffer b(0.6, false);
    Tone(b, 0, 120, 0.25, 1, 14);
    Tone(b, 0, 240, 0.15, 0.5, 22);
    Noise(b, 0, 0.06, 0.8, 2600, 412);
    for (int i = 0; i < 5; ++i)
        Tone(b, 0.05 + 0.05 * i, 700 + 90 * (i % 3), 0.04, 0.3 - 0.04 * i, 70);
    Noise(b, 0.05, 0.3, 0.35, 1200, 413);
    b.Normalize(0.5);
    return b;
}

/// The two halves of a board landing on the floor: two wooden knocks.
Buffer Room041Clatter() {
    Buffer b(0.5, false);
    Tone(b, 0, 180, 0.12, 0.8, 25);
    Tone(b, 0, 420, 0.08, 0.4, 35);
    Tone(b, 0.13, 150, 0.12, 0.6, 25);
    Tone(b, 0.13, 380, 0.08, 0.3, 35);
    Noise(b, 0, 0.25, 0.25, 900, 414);
    b.Normalize(0.4);
    return b;
}

/// The padlock springing open and the chest's lid creaking back.
Buffer Room041Unlock() {
    Buffer b(0.7, false);
    Tone(b, 0, 1800, 0.03, 0.7, 120);
    Tone(b, 0.05, 1300, 0.03, 0.5, 120);
    for (int i = 0; i < 6; ++i)
        Tone(b, 0.2 + 0.06 * i, 240 + 20 * (i % 3), 0.06, 0.35, 50);
    b.Normalize(0.4);
    return b;
}

} // namespace

/// Room 41's own sounds.
std::vector<KitSound> Room041Sounds() {
    return {{"room041_swing.wav", Room041Swing},
            {"room041_chop.wav", Room041Chop},
            {"room041_clatter.wav", Room041Clatter},
            {"room041_unlock.wav", Room041Unlock}};
}

} // namespace soundgen
