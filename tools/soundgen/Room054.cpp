#include "Kit.h"

namespace soundgen {

namespace {

/// The handle of the lamp ring clicking on by one notch: a ratchet tick and a soft metal clack.
Buffer Room054Turn() {
    Buffer b(0.45, false);
    for (int i = 0; i < 3; ++i)
        Tone(b, 0.05 * i, 2300 - 250 * i, 0.02, 0.45, 150);
    Tone(b, 0.2, 520, 0.08, 0.8, 45);
    Noise(b, 0.2, 0.04, 0.5, 3000, 541);
    b.Normalize(0.45);
    return b;
}

/// The picture slipping off its nail: a rush of air, a wooden knock on the floor and two smaller bounces.
Buffer Room054Fall() {
    Buffer b(1.3, false);
    Noise(b, 0, 0.45, 0.45, 1400, 542);
    Glide(b, 0, 520, 240, 0.4, 0.12);
    Tone(b, 0.42, 150, 0.18, 1, 22);
    Noise(b, 0.42, 0.07, 0.9, 2200, 543);
    Tone(b, 0.78, 170, 0.1, 0.5, 30);
    Noise(b, 0.78, 0.04, 0.45, 2200, 544);
    Tone(b, 0.98, 180, 0.07, 0.3, 40);
    b.Normalize(0.55);
    return b;
}

/// The key turning in the exit's switch: a grinding turn, a firm clack and a short rising hum.
Buffer Room054Unlock() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.22, 0.35, 1800, 545);
    Tone(b, 0.22, 700, 0.06, 0.9, 60);
    Noise(b, 0.22, 0.05, 0.6, 3200, 546);
    Glide(b, 0.3, 220, 440, 0.5, 0.25);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 54's own sounds.
std::vector<KitSound> Room054Sounds() {
    return {{"room054_turn.wav", Room054Turn},
            {"room054_fall.wav", Room054Fall},
            {"room054_unlock.wav", Room054Unlock}};
}

} // namespace soundgen
