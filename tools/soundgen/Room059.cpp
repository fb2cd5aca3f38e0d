#include "Kit.h"

namespace soundgen {

/// Seeds pressed into the soil: a soft crumbly rustle.
Buffer Room059Plant() {
    Buffer b(0.45, false);
    Noise(b, 0, 0.3, 0.8, 700, 591);
    Noise(b, 0.12, 0.2, 0.6, 1500, 592);
    Tone(b, 0.05, 180, 0.08, 0.4, 40);
    b.Normalize(0.45);
    return b;
}

/// Water running from the barrel's tap into the can: a bubbling stream that rises in pitch as it fills.
Buffer Room059Pour() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.8, 0.7, 2200, 593);
    Glide(b, 0, 320, 620, 0.8, 0.12);
    Bell(b, 0.2, Note(79), 0.15, 0.2);
    Bell(b, 0.45, Note(83), 0.15, 0.2);
    b.Normalize(0.45);
    return b;
}

/// The plant watered: a splash on the soil, then a rising leafy shimmer as it grows.
Buffer Room059Grow() {
    Buffer b(1.3, false);
    Noise(b, 0, 0.35, 0.8, 1800, 594);
    Glide(b, 0.3, 260, 780, 0.9, 0.14);
    Bell(b, 0.5, Note(72), 0.3, 0.3);
    Bell(b, 0.8, Note(76), 0.3, 0.3);
    Bell(b, 1.05, Note(79), 0.3, 0.3);
    b.Normalize(0.5);
    return b;
}

/// The blind snapping up into its box: a quick whirr ending in a knock.
Buffer Room059Blind() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.45, 0.7, 1200, 595);
    Glide(b, 0, 180, 520, 0.45, 0.12);
    Tone(b, 0.45, 240, 0.08, 0.8, 40);
    b.Normalize(0.5);
    return b;
}

/// The bud opening in the sun: a bright little chime.
Buffer Room059Bloom() {
    Buffer b(1.0, false);
    Bell(b, 0, Note(84), 0.6, 0.4);
    Bell(b, 0.12, Note(88), 0.6, 0.35);
    Bell(b, 0.24, Note(91), 0.7, 0.35);
    b.Normalize(0.5);
    return b;
}

/// The padlock sprung by its key, the chain rattling down.
Buffer Room059Padlock() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.05, 1.0, 2600, 596);
    Tone(b, 0.02, 1400, 0.04, 0.6, 120);
    Tone(b, 0.16, 2100, 0.05, 0.7, 90);
    Noise(b, 0.3, 0.4, 0.9, 4200, 597);
    Tone(b, 0.65, 300, 0.12, 0.7, 30);
    b.Normalize(0.6);
    return b;
}

/// Room 59's own sounds.
std::vector<KitSound> Room059Sounds() {
    return {{"room059_plant.wav", Room059Plant}, {"room059_pour.wav", Room059Pour},
            {"room059_grow.wav", Room059Grow},   {"room059_blind.wav", Room059Blind},
            {"room059_bloom.wav", Room059Bloom}, {"room059_padlock.wav", Room059Padlock}};
}

} // namespace soundgen
