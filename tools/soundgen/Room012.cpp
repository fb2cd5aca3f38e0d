#include "Kit.h"

namespace soundgen {

namespace {

/// The clay jug smashes on the floor: a dull knock, a shower of bright shards and a splash of water.
Buffer JugBreak() {
    Buffer b(1.1, false);
    Tone(b, 0, 110, 0.3, 1, 16);
    Noise(b, 0, 0.18, 1.1, 2200, 121);
    for (int i = 0; i < 6; ++i)
        Bell(b, 0.04 + 0.06 * i, Note(84 + (i * 5) % 9), 0.25, 0.22 - 0.02 * i);
    for (int i = 0; i < 4; ++i)
        Noise(b, 0.08 + 0.09 * i, 0.07, 0.5, 3200 - 400 * i, 122 + uint32_t(i));
    Noise(b, 0.12, 0.7, 0.45, 900, 127);
    Glide(b, 0.15, 520, 260, 0.25, 0.12);
    b.Normalize(0.65);
    return b;
}

/// One wet stroke of the mop over the boards: a soft swish with a squelch.
Buffer MopStroke() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.45, 1, 1300, 131);
    Noise(b, 0.05, 0.3, 0.4, 450, 132);
    Glide(b, 0.1, 300, 180, 0.2, 0.12);
    Bell(b, 0.32, Note(86), 0.15, 0.06);
    b.Normalize(0.45);
    return b;
}

/// The key turns in the switch: a metallic scrape in, a firm click and a chime as the switch goes green.
Buffer KeyTurn() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.15, 0.5, 3500, 141);
    Tone(b, 0.16, 2600, 0.03, 0.8, 140);
    Tone(b, 0.2, 180, 0.15, 0.7, 30);
    Tone(b, 0.24, 1900, 0.03, 0.6, 140);
    Bell(b, 0.4, Note(76), 0.45, 0.3);
    Bell(b, 0.52, Note(83), 0.4, 0.25);
    b.Normalize(0.55);
    return b;
}

/// The cupboard door swings open on its hinge.
Buffer CupboardOpen() {
    Buffer b(0.6, false);
    Glide(b, 0, 420, 610, 0.3, 0.25);
    Noise(b, 0, 0.25, 0.4, 1000, 151);
    Tone(b, 0.32, 160, 0.2, 0.7, 20);
    Noise(b, 0.32, 0.1, 0.5, 700, 152);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 12's own sounds.
std::vector<KitSound> Room012Sounds() {
    return {{"room012_jug_break.wav", JugBreak},
            {"room012_mop.wav", MopStroke},
            {"room012_key_turn.wav", KeyTurn},
            {"room012_cupboard.wav", CupboardOpen}};
}

} // namespace soundgen
