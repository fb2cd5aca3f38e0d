#include "Kit.h"

namespace soundgen {

namespace {

/// A program key clicking down, with a short electronic chirp.
Buffer Room066Key() {
    Buffer b(0.3, false);
    Noise(b, 0, 0.015, 0.45, 3000, 661);
    Tone(b, 0.005, Note(76), 0.12, 0.45, 16);
    b.Normalize(0.45);
    return b;
}

/// A lock taking power from the bot: a rising hum ending in a bright ping.
Buffer Room066Power() {
    Buffer b(0.8, false);
    Buzz(b, 0, Note(45), 0.35, 0.25);
    Tone(b, 0.1, Note(69), 0.35, 0.35, 6);
    Bell(b, 0.35, Note(88), 0.4, 0.4);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 66's own sounds.
std::vector<KitSound> Room066Sounds() {
    return {{"room066_key.wav", Room066Key}, {"room066_power.wav", Room066Power}};
}

} // namespace soundgen
