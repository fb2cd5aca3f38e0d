#include "Kit.h"

namespace soundgen {

/// A small lever snapped over on its plate: a latch click and a short metal ring.
Buffer Room019Lever() {
    Buffer b(0.4, false);
    Noise(b, 0, 0.03, 1.1, 3000, 191);
    Tone(b, 0, 900, 0.05, 0.6, 90);
    Tone(b, 0.015, 220, 0.12, 0.55, 35);
    Bell(b, 0.02, Note(79), 0.3, 0.2);
    b.Normalize(0.55);
    return b;
}

/// The roller knocking against a pillar's cap or foot: a dull clank with a steel ring.
Buffer Room019Hit() {
    Buffer b(0.5, false);
    Noise(b, 0, 0.05, 1.2, 1400, 193);
    Tone(b, 0, 110, 0.2, 0.9, 24);
    Tone(b, 0, 330, 0.1, 0.4, 45);
    Bell(b, 0.005, Note(72), 0.4, 0.22);
    Bell(b, 0.005, Note(77), 0.35, 0.12);
    b.Normalize(0.5);
    return b;
}

/// Room 19's own sounds.
std::vector<KitSound> Room019Sounds() {
    return {{"room019_lever.wav", Room019Lever}, {"room019_hit.wav", Room019Hit}};
}

} // namespace soundgen
