#include "Kit.h"

namespace soundgen {

namespace {

/// A hanging gong struck with a padded mallet: a soft thud, then a long shimmering ring at `midi`.
Buffer Room025Gong(double midi) {
    Buffer b(2.2, false);
    Tone(b, 0, Note(midi - 24), 0.12, 0.8, 20);
    Bell(b, 0, Note(midi), 2.0, 0.6);
    Bell(b, 0.01, Note(midi) * 1.51, 1.4, 0.25);
    Bell(b, 0.02, Note(midi) * 2.23, 0.9, 0.12);
    Noise(b, 0, 0.05, 0.4, 1500, uint32_t(250 + midi));
    b.Normalize(0.6);
    return b;
}

Buffer Room025Gong0() {
    return Room025Gong(50);
}
Buffer Room025Gong1() {
    return Room025Gong(55);
}
Buffer Room025Gong2() {
    return Room025Gong(59);
}
Buffer Room025Gong3() {
    return Room025Gong(62);
}

/// A wrong gong: a sour clash and the brazier flaring up with a roar.
Buffer Room025Error() {
    Buffer b(1.2, false);
    Buzz(b, 0, Note(44), 0.35, 0.35);
    Buzz(b, 0, Note(45), 0.35, 0.3);
    Noise(b, 0.05, 0.9, 0.8, 900, 261);
    Noise(b, 0.05, 0.4, 0.4, 3200, 262);
    b.Normalize(0.55);
    return b;
}

} // namespace

/// Room 25's own sounds.
std::vector<KitSound> Room025Sounds() {
    return {{"room025_gong0.wav", Room025Gong0},
            {"room025_gong1.wav", Room025Gong1},
            {"room025_gong2.wav", Room025Gong2},
            {"room025_gong3.wav", Room025Gong3},
            {"room025_error.wav", Room025Error}};
}

} // namespace soundgen
