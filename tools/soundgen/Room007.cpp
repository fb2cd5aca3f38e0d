#include "Kit.h"

namespace soundgen {

namespace {

/// The wooden trapdoor swings up: a creak of the hinge and the lid knocking on the boards.
Buffer HatchOpen() {
    Buffer b(0.8, false);
    Glide(b, 0, 320, 520, 0.35, 0.35);
    Glide(b, 0.05, 640, 900, 0.3, 0.15);
    Noise(b, 0, 0.4, 0.4, 900, 71);
    Tone(b, 0.45, 140, 0.3, 1, 14);
    Noise(b, 0.45, 0.2, 0.8, 500, 72);
    b.Normalize(0.55);
    return b;
}

/// The barrel bursts: a heavy knock, staves cracking apart and hoops rattling on the floor.
Buffer BarrelBreak() {
    Buffer b(1.1, false);
    Tone(b, 0, 95, 0.35, 1, 12);
    Noise(b, 0, 0.3, 1.2, 1400, 73);
    for (int i = 0; i < 4; ++i)
        Noise(b, 0.05 + 0.07 * i, 0.08, 0.7, 2600 - 300 * i, 74 + uint32_t(i));
    Bell(b, 0.35, Note(62), 0.5, 0.25);
    Bell(b, 0.55, Note(65), 0.45, 0.2);
    Noise(b, 0.3, 0.6, 0.3, 700, 79);
    b.Normalize(0.65);
    return b;
}

/// The lever pulled down: a ratchet of clicks and a heavy clunk as it locks.
Buffer LeverPull() {
    Buffer b(0.7, false);
    for (int i = 0; i < 5; ++i)
        Tone(b, 0.06 * i, 2400 - 150 * i, 0.03, 0.6, 120);
    Tone(b, 0.34, 120, 0.3, 1, 16);
    Noise(b, 0.34, 0.12, 0.7, 800, 80);
    Bell(b, 0.36, Note(72), 0.3, 0.2);
    b.Normalize(0.6);
    return b;
}

} // namespace

/// Room 7's own sounds.
std::vector<KitSound> Room007Sounds() {
    return {{"room007_hatch.wav", HatchOpen},
            {"room007_barrel.wav", BarrelBreak},
            {"room007_lever.wav", LeverPull}};
}

} // namespace soundgen
