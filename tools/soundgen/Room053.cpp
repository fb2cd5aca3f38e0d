#include "Kit.h"

namespace soundgen {

namespace {

/// The cutters biting through the rubber cap: a squeeze, a sharp snap and the cap dropping.
Buffer Room053Snip() {
    Buffer b(0.55, false);
    Noise(b, 0, 0.08, 0.5, 1800, 531);
    Tone(b, 0.09, 2600, 0.03, 1, 120);
    Noise(b, 0.09, 0.03, 1.2, 5200, 532);
    Tone(b, 0.32, 240, 0.12, 0.5, 35);
    Noise(b, 0.32, 0.05, 0.4, 900, 533);
    b.Normalize(0.55);
    return b;
}

/// Current jumping into the bared wire: a spitting crackle over a rising mains hum.
Buffer Room053Electro() {
    Buffer b(1.3, false);
    Noise(b, 0, 0.06, 1.3, 6000, 541);
    Noise(b, 0.14, 0.05, 1.1, 5600, 542);
    Noise(b, 0.31, 0.07, 1.2, 6400, 543);
    Noise(b, 0.52, 0.04, 0.9, 5000, 544);
    Noise(b, 0.7, 0.06, 0.8, 6200, 545);
    Buzz(b, 0, 100, 1.2, 0.22);
    Glide(b, 0, 60, 100, 0.5, 0.18);
    Tone(b, 0.5, 200, 0.8, 0.12, 3);
    b.Normalize(0.55);
    return b;
}

/// The dead button pressed: a dull click and a low two-pulse buzz.
Buffer Room053Dead() {
    Buffer b(0.6, false);
    Tone(b, 0, 900, 0.03, 0.6, 110);
    Noise(b, 0, 0.02, 0.8, 2400, 551);
    Buzz(b, 0.06, 85, 0.16, 0.35);
    Buzz(b, 0.28, 85, 0.2, 0.35);
    b.Normalize(0.5);
    return b;
}

/// The key turned in the toolbox padlock, the shackle springing and the lid swinging up.
Buffer Room053Toolbox() {
    Buffer b(0.7, false);
    Tone(b, 0, 1900, 0.04, 0.8, 90);
    Noise(b, 0, 0.03, 0.9, 3600, 561);
    Tone(b, 0.12, 2400, 0.03, 0.9, 110);
    Glide(b, 0.2, 380, 470, 0.25, 0.1);
    Noise(b, 0.2, 0.25, 0.3, 1100, 562);
    Tone(b, 0.46, 170, 0.18, 0.8, 22);
    b.Normalize(0.55);
    return b;
}

} // namespace

/// Room 53's own sounds.
std::vector<KitSound> Room053Sounds() {
    return {{"room053_snip.wav", Room053Snip},
            {"room053_electro.wav", Room053Electro},
            {"room053_dead.wav", Room053Dead},
            {"room053_toolbox.wav", Room053Toolbox}};
}

} // namespace soundgen
