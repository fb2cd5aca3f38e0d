#include "Kit.h"

namespace soundgen {

namespace {

/// The fuse catching in the focused sunlight: a soft pop and a fizzing hiss with crackles.
Buffer Room021Fuse() {
    Buffer b(1.6, false);
    Tone(b, 0, 420, 0.05, 0.5, 60);
    Noise(b, 0, 0.06, 0.8, 3000, 211);
    Noise(b, 0.03, 1.5, 0.6, 5600, 212);
    for (int i = 0; i < 10; ++i)
        Tone(b, 0.12 + 0.14 * i, 2400 + 210 * (i % 3), 0.02, 0.25, 150);
    b.Normalize(0.42);
    return b;
}

/// The TNT going off under the planks: a crack, a deep boom and splintering wood.
Buffer Room021Explosion() {
    Buffer b(1.9, false);
    Noise(b, 0, 0.07, 1.3, 6800, 213);
    Glide(b, 0, 100, 36, 0.9, 1.2);
    Tone(b, 0, 55, 1.3, 1, 3);
    Noise(b, 0, 1.8, 1.3, 240, 214);
    for (int i = 0; i < 6; ++i)
        Tone(b, 0.22 + 0.15 * i, 320 + 60 * (i % 3), 0.06, 0.35, 40);
    b.Normalize(0.78);
    return b;
}

} // namespace

/// Room 21's own sounds.
std::vector<KitSound> Room021Sounds() {
    return {{"room021_fuse.wav", Room021Fuse}, {"room021_explosion.wav", Room021Explosion}};
}

} // namespace soundgen
