#include "Kit.h"

namespace soundgen {

namespace {

/// Dry firewood catching from a torch: a low whoosh and a spray of crackles.
Buffer Room035Fire() {
    Buffer b(1.5, false);
    Noise(b, 0, 0.45, 1.0, 450, 351);
    Glide(b, 0, 80, 140, 0.4, 0.35);
    Noise(b, 0.12, 1.25, 0.4, 1000, 352);
    const double crackles[] = {0.18, 0.29, 0.44, 0.58, 0.71, 0.9, 1.05, 1.24};
    for (int i = 0; i < 8; ++i)
        Noise(b, crackles[i], 0.025, 0.75, 5600 - 350 * i, 353 + i);
    b.Normalize(0.55);
    return b;
}

/// A ladle stirring thick water: slow sloshes with a wooden knock on the rim.
Buffer Room035Stir() {
    Buffer b(1.8, false);
    for (int i = 0; i < 3; ++i) {
        Noise(b, 0.55 * i, 0.45, 0.6, 700 + 120 * i, 362 + i);
        Glide(b, 0.55 * i, 180, 260, 0.4, 0.25);
    }
    Tone(b, 0.5, 520, 0.12, 0.3, 30);
    b.Normalize(0.45);
    return b;
}

/// The potion turning: a run of bubbles popping and a soft fizz.
Buffer Room035Poison() {
    Buffer b(1.6, false);
    Noise(b, 0, 1.5, 0.35, 2600, 371);
    const double pops[] = {0.05, 0.2, 0.31, 0.46, 0.6, 0.72, 0.9, 1.05, 1.22, 1.38};
    for (int i = 0; i < 10; ++i)
        Glide(b, pops[i], 300 + 45 * (i % 4), 700 + 60 * (i % 3), 0.07, 0.45);
    b.Normalize(0.5);
    return b;
}

/// The cauldron's stone grinding across the floor.
Buffer Room035Stone() {
    Buffer b(1.2, false);
    Noise(b, 0, 1.1, 0.9, 320, 381);
    Noise(b, 0, 1.0, 0.35, 1400, 382);
    Buzz(b, 0, 55, 1.0, 0.18);
    Tone(b, 1.0, 140, 0.18, 0.5, 18);
    b.Normalize(0.55);
    return b;
}

/// A key turning in a padlock and the shackle springing open.
Buffer Room035Unlock() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.04, 0.8, 5200, 391);
    Tone(b, 0.02, 1650, 0.08, 0.4, 45);
    Noise(b, 0.28, 0.05, 1.0, 4200, 392);
    Tone(b, 0.29, 980, 0.2, 0.5, 22);
    Tone(b, 0.3, 2350, 0.12, 0.25, 35);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 35's own sounds.
std::vector<KitSound> Room035Sounds() {
    return {{"room035_fire.wav", Room035Fire},
            {"room035_stir.wav", Room035Stir},
            {"room035_poison.wav", Room035Poison},
            {"room035_stone.wav", Room035Stone},
            {"room035_unlock.wav", Room035Unlock}};
}

} // namespace soundgen
