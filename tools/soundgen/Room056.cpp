#include "Kit.h"

namespace soundgen {

/// An atom clicked into its ring on the slide: a small glassy tick.
Buffer Room056Snap() {
    Buffer b(0.22, false);
    Tone(b, 0, 1800, 0.03, 0.4, 220);
    Bell(b, 0.01, Note(88), 0.15, 0.2);
    Noise(b, 0, 0.02, 0.3, 5000, 561);
    b.Normalize(0.38);
    return b;
}

/// The flask filling with the mixture: rising bubbles and a bright ping.
Buffer Room056Bubble() {
    Buffer b(1.2, false);
    for (int i = 0; i < 12; ++i) {
        double t = 0.04 + i * 0.075;
        Glide(b, t, 300 + 45 * (i % 4) + 12 * i, 620 + 40 * (i % 3) + 15 * i, 0.06, 0.22);
    }
    Noise(b, 0, 0.9, 0.15, 900, 562);
    Bell(b, 0.95, Note(84), 0.25, 0.25);
    b.Normalize(0.45);
    return b;
}

/// The acid eating the bars: a long hiss with crackles and a low groan of metal giving way.
Buffer Room056Acid() {
    Buffer b(2.0, false);
    Noise(b, 0, 1.9, 0.6, 3200, 563);
    for (int i = 0; i < 14; ++i)
        Tone(b, 0.08 + i * 0.12 + 0.03 * (i % 3), 2400 + 300 * (i % 4), 0.02, 0.25, 300);
    Glide(b, 0.3, 160, 90, 1.2, 0.3);
    b.Normalize(0.45);
    return b;
}

/// Room 56's own sounds.
std::vector<KitSound> Room056Sounds() {
    return {{"room056_snap.wav", Room056Snap},
            {"room056_bubble.wav", Room056Bubble},
            {"room056_acid.wav", Room056Acid}};
}

} // namespace soundgen
