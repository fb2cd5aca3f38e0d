#include "Kit.h"

namespace soundgen {

namespace {

/// The hammer on the loose boards: a hard knock, the wood cracking and the boards clattering away.
Buffer Room062Hit() {
    Buffer b(0.8, false);
    Noise(b, 0, 0.05, 1.3, 2400, 621);
    Tone(b, 0, 180, 0.15, 0.7, 25);
    Noise(b, 0.06, 0.12, 0.8, 3600, 622);
    Tone(b, 0.2, 240, 0.08, 0.35, 40);
    Noise(b, 0.2, 0.05, 0.6, 1800, 623);
    Tone(b, 0.35, 210, 0.08, 0.3, 40);
    Noise(b, 0.35, 0.05, 0.5, 1600, 624);
    b.Normalize(0.6);
    return b;
}

/// The spray can: a rattle of its ball and a long hiss.
Buffer Room062Spray() {
    Buffer b(0.7, false);
    Tone(b, 0, 1900, 0.03, 0.3, 90);
    Tone(b, 0.06, 2100, 0.03, 0.3, 90);
    Noise(b, 0.12, 0.5, 0.7, 7000, 625);
    Noise(b, 0.12, 0.5, 0.3, 2500, 626);
    b.Normalize(0.45);
    return b;
}

/// The robot scrubbing the floor: quick brushy strokes over a low whirr.
Buffer Room062Scrub() {
    Buffer b(1.0, false);
    Glide(b, 0, 110, 140, 1.0, 0.2);
    for (int i = 0; i < 4; ++i)
        Noise(b, 0.05 + i * 0.22, 0.16, 0.6, 3000, 627 + i);
    b.Normalize(0.4);
    return b;
}

/// The robot dropping down the hole: a falling whistle and a far metal crash.
Buffer Room062Fall() {
    Buffer b(1.3, false);
    Glide(b, 0, 900, 220, 0.5, 0.35);
    Noise(b, 0.5, 0.08, 1.2, 1500, 631);
    Tone(b, 0.5, 90, 0.5, 0.9, 8);
    Tone(b, 0.52, 620, 0.4, 0.3, 10);
    Noise(b, 0.62, 0.45, 0.4, 4000, 632);
    b.Normalize(0.6);
    return b;
}

} // namespace

/// Room 62's own sounds.
std::vector<KitSound> Room062Sounds() {
    return {{"room062_fall.wav", Room062Fall},
            {"room062_hit.wav", Room062Hit},
            {"room062_scrub.wav", Room062Scrub},
            {"room062_spray.wav", Room062Spray}};
}

} // namespace soundgen
