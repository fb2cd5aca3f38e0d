#include "Kit.h"

namespace soundgen {

namespace {

/// The droid taken in hand: a short servo whirr rising as its wheels spin up.
Buffer Room042Servo() {
    Buffer b(0.45, false);
    Glide(b, 0, 180, 420, 0.38, 0.22);
    Glide(b, 0.02, 360, 840, 0.34, 0.08);
    Noise(b, 0, 0.35, 0.12, 2600, 4201);
    b.Normalize(0.38);
    return b;
}

/// Caught by a ray: a crackling zap and a falling buzz.
Buffer Room042Zap() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.12, 0.7, 6000, 4211);
    Buzz(b, 0.02, 220, 0.16, 0.35);
    Glide(b, 0.12, 520, 120, 0.42, 0.3);
    Noise(b, 0.1, 0.2, 0.25, 3000, 4212);
    b.Normalize(0.45);
    return b;
}

} // namespace

/// Room 42's own sounds.
std::vector<KitSound> Room042Sounds() {
    return {{"room042_servo.wav", Room042Servo}, {"room042_zap.wav", Room042Zap}};
}

} // namespace soundgen
