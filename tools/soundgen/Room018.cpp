#include "Kit.h"

namespace soundgen {

namespace {

/// The cutting torch lit and held on steel: a pop, then a steady roaring hiss with a crackle of sparks.
Buffer Room018Heating() {
    Buffer b(2.2, false);
    Tone(b, 0, 320, 0.06, 0.6, 50);
    Noise(b, 0, 0.05, 0.9, 2600, 181);
    Noise(b, 0.04, 2.1, 0.8, 4800, 182);
    Noise(b, 0.04, 2.1, 0.6, 700, 183);
    for (int i = 0; i < 9; ++i)
        Tone(b, 0.25 + 0.21 * i, 2900 + 170 * (i % 4), 0.02, 0.22, 160);
    b.Normalize(0.45);
    return b;
}

/// A sledgehammer on a hot steel plate: a heavy clang with a ringing tail.
Buffer Room018Hit() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.05, 1.2, 5200, 184);
    Tone(b, 0, 150, 0.2, 1, 18);
    Bell(b, 0, Note(69), 0.6, 0.45);
    Bell(b, 0, Note(75.5), 0.45, 0.3);
    b.Normalize(0.6);
    return b;
}

/// A wooden crate scraped over the floor.
Buffer Room018CrateDrag() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.55, 1, 900, 185);
    Noise(b, 0.02, 0.5, 0.5, 260, 186);
    for (int i = 0; i < 4; ++i)
        Tone(b, 0.06 + 0.12 * i, 190 + 25 * i, 0.05, 0.35, 45);
    b.Normalize(0.45);
    return b;
}

/// Wire wound round the padlock and pulled tight: a quick rustle and a snap.
Buffer Room018Wind() {
    Buffer b(0.5, false);
    Noise(b, 0, 0.32, 0.9, 3600, 187);
    Glide(b, 0.02, 500, 900, 0.28, 0.12);
    Tone(b, 0.34, 1700, 0.05, 0.8, 90);
    b.Normalize(0.5);
    return b;
}

/// The plunger's handle pushed home: a ratcheting slide and a clunk at the bottom.
Buffer Room018Plunger() {
    Buffer b(1.1, false);
    for (int i = 0; i < 8; ++i)
        Tone(b, 0.05 + 0.1 * i, 1400 - 60 * i, 0.03, 0.4, 110);
    Noise(b, 0, 0.9, 0.4, 1200, 188);
    Tone(b, 0.92, 110, 0.18, 1, 20);
    Noise(b, 0.92, 0.1, 0.8, 800, 189);
    b.Normalize(0.5);
    return b;
}

/// The TNT going off: a sharp crack, a deep boom and falling debris.
Buffer Room018Explosion() {
    Buffer b(2.0, false);
    Noise(b, 0, 0.07, 1.3, 7000, 190);
    Glide(b, 0, 95, 34, 1.0, 1.2);
    Tone(b, 0, 52, 1.4, 1, 3);
    Noise(b, 0, 1.9, 1.4, 220, 191);
    Noise(b, 0.04, 0.7, 0.7, 1900, 192);
    for (int i = 0; i < 7; ++i)
        Tone(b, 0.3 + 0.17 * i, 900 + 130 * (i % 3), 0.04, 0.3, 70);
    b.Normalize(0.78);
    return b;
}

} // namespace

/// Room 18's own sounds.
std::vector<KitSound> Room018Sounds() {
    return {{"room018_heating.wav", Room018Heating},      {"room018_hit.wav", Room018Hit},
            {"room018_crate_drag.wav", Room018CrateDrag}, {"room018_wind.wav", Room018Wind},
            {"room018_plunger.wav", Room018Plunger},      {"room018_explosion.wav", Room018Explosion}};
}

} // namespace soundgen
