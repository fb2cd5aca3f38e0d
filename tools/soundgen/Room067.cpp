#include "Kit.h"

namespace soundgen {

/// A blade striking bone: a dry crack with a short hollow knock under it.
Buffer Room067Hit() {
    Buffer b(0.4, false);
    Noise(b, 0, 0.04, 1.3, 4200, 6701);
    Tone(b, 0, 900, 0.05, 0.6, 90);
    Tone(b, 0.01, 220, 0.14, 0.55, 30);
    Pluck(b, 0.01, 330, 0.2, 0.35, 0.6);
    b.Normalize(0.6);
    return b;
}

/// The skeleton's sword: a whoosh, then steel ringing on the shield's rim.
Buffer Room067Attack() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.22, 0.7, 1400, 6703);
    Glide(b, 0, 300, 120, 0.2, 0.18);
    Noise(b, 0.2, 0.03, 1.1, 5200, 6707);
    Bell(b, 0.2, 1250, 0.35, 0.32);
    Bell(b, 0.21, 1870, 0.3, 0.2);
    b.Normalize(0.55);
    return b;
}

/// The skeleton falls apart: bones clattering down onto the floor, one after another.
Buffer Room067Die() {
    Buffer b(1.3, false);
    const double times[] = {0.0, 0.12, 0.22, 0.36, 0.45, 0.58, 0.7, 0.86};
    const double pitches[] = {520, 410, 600, 360, 470, 300, 540, 260};
    for (int i = 0; i < 8; ++i) {
        Noise(b, times[i], 0.03, 0.9 - 0.06 * i, 3800, 6711 + uint32_t(i));
        Tone(b, times[i], pitches[i], 0.09, 0.5 - 0.03 * i, 40);
    }
    Tone(b, 0.6, 90, 0.35, 0.45, 9);
    b.Normalize(0.6);
    return b;
}

/// Room 67's own sounds.
std::vector<KitSound> Room067Sounds() {
    return {{"room067_hit.wav", Room067Hit},
            {"room067_attack.wav", Room067Attack},
            {"room067_die.wav", Room067Die}};
}

} // namespace soundgen
