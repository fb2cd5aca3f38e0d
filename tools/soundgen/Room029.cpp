#include "Kit.h"

namespace soundgen {

namespace {

/// An iron weight set down on the chest's lid: a dull thud and the boards creaking under it.
Buffer Room029Weight() {
    Buffer b(0.7, false);
    Tone(b, 0, 110, 0.25, 1, 18);
    Noise(b, 0, 0.08, 0.9, 900, 291);
    Bell(b, 0.01, Note(55), 0.35, 0.15);
    Glide(b, 0.18, 260, 200, 0.35, 0.12);
    Noise(b, 0.18, 0.3, 0.2, 600, 292);
    b.Normalize(0.55);
    return b;
}

/// The trapdoor gives way: planks splintering, the chest crashing onto the cellar floor, rubble settling.
Buffer Room029Break() {
    Buffer b(1.6, false);
    for (int i = 0; i < 5; ++i)
        Noise(b, 0.04 * i, 0.09, 0.9, 2800 - 250 * i, 293 + uint32_t(i));
    Glide(b, 0.1, 180, 70, 0.6, 0.3);
    Tone(b, 0.75, 70, 0.5, 1, 10);
    Noise(b, 0.75, 0.4, 1.2, 1100, 299);
    Noise(b, 0.9, 0.7, 0.35, 500, 300);
    Bell(b, 0.8, Note(50), 0.5, 0.2);
    b.Normalize(0.7);
    return b;
}

/// The cellar lever thrown down: a rusty grind and a clunk as it catches.
Buffer Room029Lever() {
    Buffer b(0.8, false);
    Noise(b, 0, 0.35, 0.4, 1600, 301);
    Glide(b, 0, 420, 300, 0.35, 0.2);
    Tone(b, 0.36, 130, 0.3, 1, 16);
    Noise(b, 0.36, 0.1, 0.8, 900, 302);
    Bell(b, 0.38, Note(69), 0.3, 0.2);
    b.Normalize(0.6);
    return b;
}

} // namespace

/// Room 29's own sounds.
std::vector<KitSound> Room029Sounds() {
    return {{"room029_weight.wav", Room029Weight},
            {"room029_break.wav", Room029Break},
            {"room029_lever.wav", Room029Lever}};
}

} // namespace soundgen
