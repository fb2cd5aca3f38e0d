#include "Kit.h"

namespace soundgen {

namespace {

/// The clock wound round: a rattle of fast ticks that slows down, then one low chime.
Buffer ClockTime() {
    Buffer b(1.7, false);
    double t = 0;
    for (int i = 0; i < 14; ++i) {
        Tone(b, t, i % 2 ? 2300 : 1900, 0.03, 0.7, 150);
        Noise(b, t, 0.02, 0.4, 4000, 81 + uint32_t(i));
        t += 0.04 + 0.006 * i;
    }
    Bell(b, t + 0.05, Note(62), 0.9, 0.8);
    Bell(b, t + 0.05, Note(74), 0.7, 0.3);
    b.Normalize(0.55);
    return b;
}

/// A wall switch snapped over: a hard little click.
Buffer Switch() {
    Buffer b(0.12, false);
    Noise(b, 0, 0.025, 1, 5000, 95);
    Tone(b, 0, 3100, 0.03, 0.8, 160);
    Tone(b, 0.005, 420, 0.06, 0.5, 60);
    b.Normalize(0.55);
    return b;
}

/// The lights stuttering: a mains hum with crackles, fading as they settle.
Buffer Electricity() {
    Buffer b(0.75, false);
    Buzz(b, 0, 100, 0.7, 0.5);
    Buzz(b, 0, 200, 0.7, 0.2);
    const double crackles[] = {0.0, 0.06, 0.13, 0.2, 0.29, 0.38, 0.49, 0.6};
    for (int i = 0; i < 8; ++i)
        Noise(b, crackles[i], 0.035, 1, 6000, 97 + uint32_t(i));
    b.Normalize(0.45);
    return b;
}

} // namespace

/// Room 8's own sounds.
std::vector<KitSound> Room008Sounds() {
    return {
        {"room008_clock.wav", ClockTime},
        {"room008_switch.wav", Switch},
        {"room008_electricity.wav", Electricity},
    };
}

} // namespace soundgen
