#include "Kit.h"

namespace soundgen {

namespace {

/// The clock winds through the years: a run of quick ticks over a rising shimmer.
Buffer TimeShift() {
    Buffer b(1.1, false);
    for (int i = 0; i < 12; ++i)
        Tone(b, 0.05 * i, i % 2 ? 1700 : 2300, 0.03, 0.6, 120);
    Glide(b, 0, 260, 780, 0.7, 0.35);
    Glide(b, 0.05, 390, 1170, 0.65, 0.15);
    Bell(b, 0.62, Note(84), 0.45, 0.5);
    Bell(b, 0.62, Note(91), 0.45, 0.25);
    b.Normalize(0.55);
    return b;
}

/// A rusty door half pried open: a grinding creak, then a clunk as it gives way.
Buffer DoorPry() {
    Buffer b(1.1, false);
    Glide(b, 0, 210, 150, 0.6, 0.35);
    Buzz(b, 0.05, 95, 0.5, 0.3);
    Noise(b, 0, 0.7, 0.8, 900, 31);
    Noise(b, 0.6, 0.45, 1, 260, 32);
    Tone(b, 0.62, 80, 0.3, 1, 14);
    b.Normalize(0.55);
    return b;
}

} // namespace

/// Room 3's own sounds.
std::vector<KitSound> Room003Sounds() {
    return {
        {"room003_time_shift.wav", TimeShift},
        {"room003_door_pry.wav", DoorPry},
    };
}

} // namespace soundgen
