#include "Kit.h"

namespace soundgen {

namespace {

/// A lamp switch: a dry relay clack, then the soft hum of the filament taking the current.
Buffer Room040Switch() {
    Buffer b(0.4, false);
    Noise(b, 0, 0.012, 0.7, 4800, 4001);
    Tone(b, 0, Note(84), 0.04, 0.3, 70);
    Noise(b, 0.035, 0.01, 0.4, 3200, 4002);
    Tone(b, 0.03, Note(45), 0.3, 0.18, 9);
    Tone(b, 0.03, Note(57), 0.25, 0.08, 12);
    b.Normalize(0.4);
    return b;
}

} // namespace

/// Room 40's own sounds.
std::vector<KitSound> Room040Sounds() {
    return {{"room040_switch.wav", Room040Switch}};
}

} // namespace soundgen
