#include "Kit.h"

namespace soundgen {

/// A cross chalked onto the board: two quick scratches.
Buffer Room057Chalk() {
    Buffer b(0.3, false);
    Noise(b, 0, 0.09, 0.55, 3200, 571);
    Noise(b, 0.11, 0.09, 0.5, 2800, 577);
    Tone(b, 0.0, 1500, 0.04, 0.12, 90);
    b.Normalize(0.4);
    return b;
}

/// The mage laughing: three wobbling falls of his voice, the last one longest.
Buffer Room057Laugh() {
    Buffer b(1.2, false);
    Glide(b, 0.0, 420, 300, 0.2, 0.3);
    Glide(b, 0.25, 400, 280, 0.2, 0.3);
    Glide(b, 0.5, 380, 200, 0.45, 0.3);
    Buzz(b, 0.0, 150, 0.95, 0.08);
    Bell(b, 0.95, Note(62), 0.25, 0.15);
    b.Normalize(0.45);
    return b;
}

/// Room 57's own sounds.
std::vector<KitSound> Room057Sounds() {
    return {{"room057_chalk.wav", Room057Chalk}, {"room057_laugh.wav", Room057Laugh}};
}

} // namespace soundgen
