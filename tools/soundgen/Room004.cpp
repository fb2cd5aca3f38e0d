#include "Kit.h"

namespace soundgen {

/// A latch snapping back and a small metal door swinging on its hinge.
Buffer Room004BoxOpen() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.05, 1.4, 2600, 41);
    Tone(b, 0, 820, 0.08, 0.7, 60);
    Glide(b, 0.06, 340, 520, 0.34, 0.18);
    Noise(b, 0.06, 0.36, 0.35, 900, 43);
    Tone(b, 0.42, 190, 0.16, 0.8, 30);
    Noise(b, 0.42, 0.06, 0.9, 1400, 47);
    b.Normalize(0.6);
    return b;
}

/// A relay tick with a faint ping: the next floor lamp lights.
Buffer Room004LampTick() {
    Buffer b(0.16, false);
    Noise(b, 0, 0.02, 1.2, 3800, 53);
    Tone(b, 0, 2100, 0.03, 0.6, 150);
    Bell(b, 0.01, Note(91), 0.15, 0.25);
    b.Normalize(0.5);
    return b;
}

/// The lift's two-note chime on arrival.
Buffer Room004LiftDing() {
    Buffer b(1.4, false);
    Bell(b, 0, Note(84), 1.0, 0.8);
    Bell(b, 0.32, Note(79), 1.05, 0.8);
    b.Normalize(0.55);
    return b;
}

/// Room 4's own sounds.
std::vector<KitSound> Room004Sounds() {
    return {{"room004_box_open.wav", Room004BoxOpen},
            {"room004_lamp_tick.wav", Room004LampTick},
            {"room004_lift_ding.wav", Room004LiftDing}};
}

} // namespace soundgen
