#include "Kit.h"

namespace soundgen {

namespace {

/// Something dipped into deep water: a gulp and a slosh.
Buffer Room031Water() {
    Buffer b(0.9, false);
    Glide(b, 0, 260, 120, 0.18, 0.5);
    Noise(b, 0, 0.25, 0.9, 900, 311);
    Noise(b, 0.2, 0.5, 0.5, 600, 312);
    Glide(b, 0.35, 180, 320, 0.12, 0.25);
    b.Normalize(0.55);
    return b;
}

/// A bucketful of water poured on floorboards: a long gush that thins out.
Buffer Room031Pour() {
    Buffer b(1.3, false);
    Noise(b, 0, 0.9, 0.9, 1400, 313);
    Noise(b, 0.1, 1.1, 0.5, 3000, 314);
    Noise(b, 0.8, 0.45, 0.3, 800, 315);
    b.Normalize(0.5);
    return b;
}

/// The eel slapping into the puddle.
Buffer Room031Splash() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.08, 1.0, 2600, 316);
    Glide(b, 0, 340, 140, 0.12, 0.5);
    Noise(b, 0.06, 0.4, 0.45, 1200, 317);
    b.Normalize(0.55);
    return b;
}

/// The current through the water: a crackling buzz with sharp zaps.
Buffer Room031Electricity() {
    Buffer b(1.5, false);
    Buzz(b, 0, 110, 1.4, 0.35);
    Buzz(b, 0.05, 165, 1.2, 0.2);
    const double zaps[] = {0, 0.12, 0.3, 0.41, 0.62, 0.8, 0.95, 1.18};
    for (int i = 0; i < 8; ++i)
        Noise(b, zaps[i], 0.05, 0.9, 6000 - 250 * i, 318 + i);
    b.Normalize(0.5);
    return b;
}

/// Keys turned in the padlock: a jingle, a click and the shackle springing.
Buffer Room031Keys() {
    Buffer b(0.8, false);
    Tone(b, 0, 2400, 0.15, 0.25, 30);
    Tone(b, 0.04, 3100, 0.15, 0.2, 30);
    Noise(b, 0.2, 0.03, 0.8, 5000, 326);
    Tone(b, 0.2, 900, 0.1, 0.4, 40);
    Noise(b, 0.4, 0.05, 0.7, 3800, 327);
    Tone(b, 0.4, 620, 0.3, 0.45, 14);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 31's own sounds.
std::vector<KitSound> Room031Sounds() {
    return {{"room031_water.wav", Room031Water},
            {"room031_pour.wav", Room031Pour},
            {"room031_splash.wav", Room031Splash},
            {"room031_electricity.wav", Room031Electricity},
            {"room031_keys.wav", Room031Keys}};
}

} // namespace soundgen
