#include "Kit.h"

namespace soundgen {

namespace {

/// A tin bucket set down on wood: a hollow clank and its ring.
Buffer Room028Bucket() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.05, 1.0, 1800, 281);
    Tone(b, 0, 420, 0.5, 0.7, 9);
    Tone(b, 0, 1130, 0.35, 0.35, 12);
    Tone(b, 0.01, 190, 0.2, 0.6, 25);
    b.Normalize(0.55);
    return b;
}

/// Waste paper stuffed into the bucket: a dry rustle.
Buffer Room028Paper() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.18, 0.7, 3600, 282);
    Noise(b, 0.16, 0.2, 0.6, 2900, 283);
    Noise(b, 0.34, 0.2, 0.45, 4200, 284);
    b.Normalize(0.45);
    return b;
}

/// A match struck on the box and its small flare.
Buffer Room028Match() {
    Buffer b(0.8, false);
    Noise(b, 0, 0.12, 1, 4400, 285);
    Tone(b, 0.13, 360, 0.08, 0.4, 40);
    Noise(b, 0.14, 0.6, 0.45, 2400, 286);
    b.Normalize(0.5);
    return b;
}

/// The paper catching: a soft whoosh and quick crackles.
Buffer Room028Fire() {
    Buffer b(1.6, false);
    Noise(b, 0, 0.5, 1.0, 500, 287);
    Glide(b, 0, 90, 150, 0.45, 0.4);
    Noise(b, 0.15, 1.3, 0.4, 1100, 288);
    const double crackles[] = {0.2, 0.33, 0.47, 0.61, 0.8, 0.94, 1.12, 1.3};
    for (int i = 0; i < 8; ++i)
        Noise(b, crackles[i], 0.03, 0.7, 5200 - 300 * i, 289 + i);
    b.Normalize(0.55);
    return b;
}

/// The fire alarm: a siren rising and falling twice.
Buffer Room028Alarm() {
    Buffer b(1.7, false);
    for (int i = 0; i < 2; ++i) {
        Glide(b, 0.8 * i, 620, 980, 0.4, 0.5);
        Glide(b, 0.8 * i + 0.4, 980, 620, 0.4, 0.5);
    }
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 28's own sounds.
std::vector<KitSound> Room028Sounds() {
    return {{"room028_bucket.wav", Room028Bucket},
            {"room028_paper.wav", Room028Paper},
            {"room028_match.wav", Room028Match},
            {"room028_fire.wav", Room028Fire},
            {"room028_alarm.wav", Room028Alarm}};
}

} // namespace soundgen
