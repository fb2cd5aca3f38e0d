#include "Kit.h"

namespace soundgen {

namespace {

/// The valve wheel turned on its spindle: a rusty squeak rising and falling over a low grind.
Buffer Room047Valve() {
    Buffer b(0.8, false);
    Glide(b, 0.0, 900, 1300, 0.3, 0.25);
    Glide(b, 0.3, 1300, 1000, 0.35, 0.2);
    Noise(b, 0, 0.75, 0.3, 600, 471);
    b.Normalize(0.4);
    return b;
}

/// Water running out of the room: a rushing wash with low gurgles.
Buffer Room047Drain() {
    Buffer b(1.8, false);
    Noise(b, 0, 1.7, 0.5, 900, 472);
    Noise(b, 0.1, 1.4, 0.25, 2500, 473);
    for (int i = 0; i < 6; ++i)
        Glide(b, 0.15 + 0.25 * i, 180 + 30 * (i % 3), 320 + 40 * (i % 2), 0.12, 0.3);
    b.Normalize(0.45);
    return b;
}

/// The steel hatch pushed along the wall: a dry metal scrape.
Buffer Room047Scrape() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.55, 0.45, 3000, 474);
    Tone(b, 0.02, 420, 0.5, 0.2, 4);
    b.Normalize(0.35);
    return b;
}

/// The pump lever pushed down: a clank and a slosh of water in the pump.
Buffer Room047Pump() {
    Buffer b(0.9, false);
    Tone(b, 0.3, 520, 0.3, 0.7, 12);
    Tone(b, 0.3, 780, 0.2, 0.4, 16);
    Noise(b, 0.32, 0.5, 0.3, 1200, 475);
    Glide(b, 0.35, 260, 140, 0.3, 0.25);
    b.Normalize(0.45);
    return b;
}

} // namespace

/// Room 47's own sounds.
std::vector<KitSound> Room047Sounds() {
    return {{"room047_valve.wav", Room047Valve},
            {"room047_drain.wav", Room047Drain},
            {"room047_scrape.wav", Room047Scrape},
            {"room047_pump.wav", Room047Pump}};
}

} // namespace soundgen
