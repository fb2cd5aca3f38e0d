#include "Kit.h"

namespace soundgen {

namespace {

/// A match struck on the box and the fuse catching: a rasp, a soft pop and a long fizz.
Buffer MatchesLit() {
    Buffer b(1.6, false);
    Noise(b, 0, 0.16, 1, 3800, 61);
    Noise(b, 0.02, 0.12, 0.6, 900, 62);
    Tone(b, 0.17, 420, 0.08, 0.5, 40);
    Noise(b, 0.2, 1.4, 0.5, 5200, 63);
    Noise(b, 0.2, 1.4, 0.25, 1800, 64);
    b.Normalize(0.5);
    return b;
}

/// The cannon's shot: a deep boom with a crack on top, splinters and a rumbling tail.
Buffer Explosion() {
    Buffer b(1.8, false);
    Noise(b, 0, 0.08, 1.2, 6000, 65);
    Glide(b, 0, 110, 38, 0.9, 1.2);
    Tone(b, 0, 60, 1.2, 1, 4);
    Noise(b, 0, 1.7, 1.4, 260, 66);
    Noise(b, 0.05, 0.6, 0.6, 1600, 67);
    for (int i = 0; i < 5; ++i)
        Tone(b, 0.12 + 0.09 * i, 1300 - 140 * i, 0.05, 0.35, 60);
    b.Normalize(0.75);
    return b;
}

} // namespace

/// Room 6's own sounds.
std::vector<KitSound> Room006Sounds() {
    return {{"room006_matches.wav", MatchesLit}, {"room006_explosion.wav", Explosion}};
}

} // namespace soundgen
