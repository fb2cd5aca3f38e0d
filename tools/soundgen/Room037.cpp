#include "Kit.h"

namespace soundgen {

/// A cardboard box shoved across the floor: a dry scrape that fades out.
Buffer Room037BoxDrag() {
    Buffer b(0.5, false);
    Noise(b, 0, 0.4, 0.9, 1400, 371);
    Noise(b, 0, 0.35, 0.7, 380, 372);
    Tone(b, 0.36, 150, 0.08, 0.5, 30);
    b.Normalize(0.5);
    return b;
}

/// The flashlight clicked into its bracket and switched on: a snap, a click and a faint bright hum.
Buffer Room037TorchOn() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.03, 1.2, 3000, 373);
    Tone(b, 0, 900, 0.04, 0.7, 110);
    Tone(b, 0.12, 1800, 0.03, 0.6, 140);
    Glide(b, 0.15, 440, 520, 0.45, 0.12);
    Bell(b, 0.18, Note(86), 0.5, 0.3);
    b.Normalize(0.5);
    return b;
}

/// A steel drawer rolling out on its runners and stopping with a knock.
Buffer Room037Drawer() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.4, 0.8, 1100, 374);
    Glide(b, 0, 220, 300, 0.4, 0.1);
    Tone(b, 0.4, 170, 0.12, 0.9, 30);
    Tone(b, 0.4, 520, 0.05, 0.4, 80);
    b.Normalize(0.55);
    return b;
}

/// The padlock sprung by its key: a key turn, the shackle snapping open and the lock dropping.
Buffer Room037Padlock() {
    Buffer b(0.8, false);
    Noise(b, 0, 0.05, 1.0, 2600, 375);
    Tone(b, 0.02, 1400, 0.04, 0.6, 120);
    Tone(b, 0.16, 2100, 0.05, 0.7, 90);
    Noise(b, 0.16, 0.04, 1.1, 3600, 376);
    Tone(b, 0.5, 260, 0.15, 0.8, 25);
    Noise(b, 0.5, 0.08, 0.8, 900, 377);
    b.Normalize(0.6);
    return b;
}

/// Room 37's own sounds.
std::vector<KitSound> Room037Sounds() {
    return {{"room037_box_drag.wav", Room037BoxDrag},
            {"room037_torch_on.wav", Room037TorchOn},
            {"room037_drawer.wav", Room037Drawer},
            {"room037_padlock.wav", Room037Padlock}};
}

} // namespace soundgen
