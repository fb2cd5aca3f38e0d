#include "Kit.h"

namespace soundgen {

/// A playing card flipped over: a short papery flick with a soft snap.
Buffer Room033CardFlip() {
    Buffer b(0.22, false);
    Noise(b, 0, 0.08, 0.8, 3200, 331);
    Tone(b, 0.015, 1100, 0.025, 0.3, 160);
    Glide(b, 0, 380, 620, 0.07, 0.12);
    b.Normalize(0.4);
    return b;
}

/// Two matching cards: a bright rising pair of chimes.
Buffer Room033Match() {
    Buffer b(0.7, false);
    Bell(b, 0, Note(79), 0.45, 0.4);
    Bell(b, 0.09, Note(86), 0.55, 0.4);
    b.Normalize(0.5);
    return b;
}

/// The card table swept up in front of the wall.
Buffer Room033Panel() {
    Buffer b(0.55, false);
    Noise(b, 0, 0.45, 0.8, 1100, 337);
    Glide(b, 0.02, 180, 360, 0.35, 0.12);
    Tone(b, 0.4, 700, 0.05, 0.3, 60);
    b.Normalize(0.45);
    return b;
}

/// Room 33's own sounds.
std::vector<KitSound> Room033Sounds() {
    return {{"room033_card_flip.wav", Room033CardFlip},
            {"room033_match.wav", Room033Match},
            {"room033_panel.wav", Room033Panel}};
}

} // namespace soundgen
