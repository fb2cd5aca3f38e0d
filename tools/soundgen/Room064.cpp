#include "Kit.h"

namespace soundgen {

/// A key turned in a small padlock: two clicks, then the shackle springing free.
Buffer Room064Unlock() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.03, 1.1, 3000, 641);
    Tone(b, 0, 1500, 0.04, 0.6, 120);
    Noise(b, 0.12, 0.03, 1.0, 2600, 643);
    Tone(b, 0.12, 900, 0.05, 0.6, 90);
    Tone(b, 0.12, 220, 0.12, 0.5, 35);
    Glide(b, 0.22, 700, 1100, 0.12, 0.25);
    Noise(b, 0.22, 0.2, 0.3, 1200, 647);
    b.Normalize(0.55);
    return b;
}

/// The code panel unfolding from its wall box: a soft whirr rising to a chime.
Buffer Room064Panel() {
    Buffer b(1.1, false);
    Noise(b, 0, 0.04, 0.9, 2800, 651);
    Glide(b, 0.02, 160, 420, 0.9, 0.22);
    Noise(b, 0.02, 0.9, 0.18, 700, 653);
    Bell(b, 0.85, Note(81), 0.25, 0.35);
    b.Normalize(0.5);
    return b;
}

/// Room 64's own sounds.
std::vector<KitSound> Room064Sounds() {
    return {{"room064_unlock.wav", Room064Unlock}, {"room064_panel.wav", Room064Panel}};
}

} // namespace soundgen
