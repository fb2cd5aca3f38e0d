#include "Kit.h"

namespace soundgen {

namespace {

/// The stone head tearing off the statue's neck: a grinding crack and a whoosh as it flies.
Buffer Room058Fly() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.08, 1.2, 2600, 581);
    Tone(b, 0, 140, 0.12, 0.5, 20);
    Noise(b, 0.05, 0.55, 0.8, 900, 582);
    Glide(b, 0.06, 320, 180, 0.45, 0.2);
    b.Normalize(0.55);
    return b;
}

/// The stone head landing on the floor: a heavy dull thud and a few grains of grit.
Buffer Room058Hit() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.05, 1.3, 700, 583);
    Tone(b, 0, 70, 0.45, 1, 10);
    Tone(b, 0.004, 150, 0.2, 0.4, 18);
    Noise(b, 0.06, 0.4, 0.35, 3200, 584);
    b.Normalize(0.65);
    return b;
}

/// A tap on the loose head: stone rocking on stone, two dry knocks.
Buffer Room058Rattle() {
    Buffer b(0.4, false);
    Noise(b, 0, 0.04, 1, 1800, 585);
    Tone(b, 0, 230, 0.08, 0.5, 40);
    Noise(b, 0.13, 0.04, 0.8, 1600, 586);
    Tone(b, 0.13, 260, 0.08, 0.4, 40);
    b.Normalize(0.45);
    return b;
}

/// The key turned in the exit's padlock: a click and the shackle springing up.
Buffer Room058Unlock() {
    Buffer b(0.55, false);
    Noise(b, 0, 0.02, 1, 4000, 587);
    Tone(b, 0, 1400, 0.05, 0.5, 85);
    Noise(b, 0.1, 0.02, 1, 4400, 588);
    Tone(b, 0.1, 1180, 0.05, 0.5, 80);
    Tone(b, 0.2, 760, 0.25, 0.45, 15);
    Tone(b, 0.2, 1520, 0.2, 0.2, 20);
    b.Normalize(0.55);
    return b;
}

} // namespace

/// Room 58's own sounds.
std::vector<KitSound> Room058Sounds() {
    return {{"room058_fly.wav", Room058Fly},
            {"room058_hit.wav", Room058Hit},
            {"room058_rattle.wav", Room058Rattle},
            {"room058_unlock.wav", Room058Unlock}};
}

} // namespace soundgen
