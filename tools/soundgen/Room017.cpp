#include "Kit.h"

namespace soundgen {

/// An arrow on the dial panel ratcheting one notch round: two quick metal clicks and a small detent.
Buffer Room017Arrow() {
    Buffer b(0.3, false);
    Noise(b, 0, 0.02, 1.1, 4200, 171);
    Tone(b, 0, 1850, 0.03, 0.55, 140);
    Noise(b, 0.06, 0.02, 0.8, 3600, 173);
    Tone(b, 0.06, 1420, 0.04, 0.45, 120);
    Tone(b, 0.065, 330, 0.09, 0.4, 45);
    b.Normalize(0.5);
    return b;
}

/// The panel's bolt drawn back once every arrow is set: a heavy clunk and the hum of the lamp coming on.
Buffer Room017Unlock() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.06, 1.2, 1800, 177);
    Tone(b, 0, 120, 0.2, 0.9, 20);
    Tone(b, 0.01, 520, 0.08, 0.4, 60);
    Glide(b, 0.05, 200, 320, 0.18, 0.2);
    Buzz(b, 0.12, 110, 0.4, 0.12);
    b.Normalize(0.6);
    return b;
}

/// Room 17's own sounds.
std::vector<KitSound> Room017Sounds() {
    return {{"room017_arrow.wav", Room017Arrow}, {"room017_unlock.wav", Room017Unlock}};
}

} // namespace soundgen
