#include "Kit.h"

namespace soundgen {

namespace {

/// A long warm breath on the ice, and the ice giving way with a few small cracks.
Buffer Room016Breath() {
    Buffer b(1.3, false);
    Noise(b, 0, 1.0, 0.9, 700, 161);
    Noise(b, 0.05, 0.9, 0.35, 1800, 162);
    for (int i = 0; i < 4; ++i)
        Tone(b, 0.7 + 0.11 * i, 2600 - 260 * i, 0.05, 0.35, 90);
    Noise(b, 0.72, 0.35, 0.3, 5200, 163);
    b.Normalize(0.5);
    return b;
}

/// The iron firebox door creaking down on its hinges and knocking against its stop.
Buffer Room016StoveDoor() {
    Buffer b(0.9, false);
    Glide(b, 0, 520, 380, 0.45, 0.35);
    Glide(b, 0, 780, 600, 0.45, 0.15);
    Noise(b, 0, 0.45, 0.2, 2400, 164);
    Noise(b, 0.46, 0.06, 1.1, 1600, 165);
    Tone(b, 0.46, 180, 0.3, 0.9, 18);
    Tone(b, 0.46, 690, 0.2, 0.4, 30);
    b.Normalize(0.6);
    return b;
}

/// A gust as a log goes in, and its knock on the grate.
Buffer Room016Wood() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.4, 0.6, 1200, 166);
    Noise(b, 0.3, 0.05, 1.0, 900, 167);
    Tone(b, 0.3, 210, 0.2, 0.9, 28);
    Tone(b, 0.31, 330, 0.14, 0.4, 40);
    b.Normalize(0.55);
    return b;
}

/// A match struck on the box: a rasp and a soft flare.
Buffer Room016Match() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.14, 1, 4200, 168);
    Noise(b, 0.02, 0.1, 0.5, 1100, 169);
    Tone(b, 0.15, 380, 0.08, 0.45, 40);
    Noise(b, 0.16, 0.7, 0.45, 2600, 170);
    b.Normalize(0.5);
    return b;
}

/// The logs catching: a deep whoomph and a bed of crackles.
Buffer Room016Fire() {
    Buffer b(1.8, false);
    Noise(b, 0, 0.6, 1.2, 320, 171);
    Glide(b, 0, 70, 120, 0.5, 0.5);
    Noise(b, 0.2, 1.5, 0.45, 900, 172);
    const double crackles[] = {0.25, 0.41, 0.52, 0.7, 0.83, 1.02, 1.18, 1.3, 1.47, 1.6};
    for (int i = 0; i < 10; ++i)
        Noise(b, crackles[i], 0.03, 0.7, 5000 - 250 * i, 173 + i);
    b.Normalize(0.6);
    return b;
}

} // namespace

/// Room 16's own sounds.
std::vector<KitSound> Room016Sounds() {
    return {{"room016_breath.wav", Room016Breath},
            {"room016_stove_door.wav", Room016StoveDoor},
            {"room016_wood.wav", Room016Wood},
            {"room016_match.wav", Room016Match},
            {"room016_fire.wav", Room016Fire}};
}

} // namespace soundgen
