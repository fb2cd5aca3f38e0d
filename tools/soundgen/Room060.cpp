#include "Kit.h"

namespace soundgen {

namespace {

/// A parrot's whistled call: a chirp that rises to the note `midi`, holds it and trills off.
Buffer Room060Call(double midi, uint32_t seed) {
    Buffer b(0.5, false);
    Glide(b, 0, Note(midi - 5), Note(midi), 0.06, 0.45);
    Tone(b, 0.05, Note(midi), 0.28, 0.55, 8);
    Tone(b, 0.05, Note(midi + 12), 0.2, 0.12, 12);
    Glide(b, 0.32, Note(midi), Note(midi - 3), 0.12, 0.35);
    Noise(b, 0, 0.03, 0.12, 3500, seed);
    b.Normalize(0.5);
    return b;
}

Buffer Room060Call0() {
    return Room060Call(76, 601);
}
Buffer Room060Call1() {
    return Room060Call(79, 602);
}
Buffer Room060Call2() {
    return Room060Call(83, 603);
}
Buffer Room060Call3() {
    return Room060Call(86, 604);
}

/// A wrong call: the four parrots squawk at once, low and rough.
Buffer Room060Squawk() {
    Buffer b(0.55, false);
    Glide(b, 0, 700, 420, 0.22, 0.5);
    Glide(b, 0.02, 950, 560, 0.22, 0.3);
    Noise(b, 0, 0.25, 0.35, 1800, 605);
    Glide(b, 0.26, 620, 380, 0.24, 0.45);
    Noise(b, 0.26, 0.24, 0.3, 1500, 606);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 60's own sounds.
std::vector<KitSound> Room060Sounds() {
    return {{"room060_call0.wav", Room060Call0},
            {"room060_call1.wav", Room060Call1},
            {"room060_call2.wav", Room060Call2},
            {"room060_call3.wav", Room060Call3},
            {"room060_squawk.wav", Room060Squawk}};
}

} // namespace soundgen
