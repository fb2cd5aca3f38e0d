#include "Kit.h"

namespace soundgen {

namespace {

/// The welding tool on the padlock: the gas catches with a pop and roars for a second while the steel heats.
Buffer Room069Weld() {
    Buffer b(1.2, false);
    Noise(b, 0, 0.06, 1.0, 3000, 691);
    Tone(b, 0, 120, 0.08, 0.5, 30);
    Noise(b, 0.04, 1.1, 0.8, 5200, 692);
    Noise(b, 0.04, 1.1, 0.5, 900, 693);
    Buzz(b, 0.1, 58, 0.95, 0.12);
    b.Normalize(0.5);
    return b;
}

/// The hammer on the hot lock: a ringing clang, the shackle snapping and the chain rattling down.
Buffer Room069Hit() {
    Buffer b(1.1, false);
    Noise(b, 0, 0.04, 1.2, 4200, 694);
    Tone(b, 0, 660, 0.7, 0.5, 6);
    Tone(b, 0, 1490, 0.5, 0.3, 9);
    Tone(b, 0, 150, 0.2, 0.6, 20);
    for (int i = 0; i < 5; ++i) {
        Tone(b, 0.3 + i * 0.11, 2300 - i * 150, 0.06, 0.25, 60);
        Noise(b, 0.3 + i * 0.11, 0.05, 0.35, 6000, 695 + i);
    }
    b.Normalize(0.6);
    return b;
}

} // namespace

/// Room 69's own sounds.
std::vector<KitSound> Room069Sounds() {
    return {{"room069_hit.wav", Room069Hit}, {"room069_weld.wav", Room069Weld}};
}

} // namespace soundgen
