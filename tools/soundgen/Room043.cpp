#include "Kit.h"

namespace soundgen {

namespace {

/// Four screws turned out of the strongbox's lid: quick ratcheting ticks.
Buffer Room043Unscrew() {
    Buffer b(0.85, false);
    for (int i = 0; i < 12; ++i)
        Tone(b, 0.06 * i, 2400 + 180 * (i % 3), 0.03, 0.35, 110);
    Noise(b, 0, 0.75, 0.12, 2500, 431);
    b.Normalize(0.4);
    return b;
}

/// The stiff steel lid grinding on its hinge.
Buffer Room043Creak() {
    Buffer b(0.4, false);
    for (int i = 0; i < 6; ++i)
        Tone(b, 0.05 * i, 520 + 40 * (i % 3), 0.05, 0.4, 45);
    Glide(b, 0, 600, 430, 0.35, 0.2);
    b.Normalize(0.4);
    return b;
}

/// The tube's cap popping off.
Buffer Room043Pop() {
    Buffer b(0.3, false);
    Glide(b, 0, 380, 900, 0.08, 0.6);
    Tone(b, 0.06, 1400, 0.12, 0.3, 40);
    Noise(b, 0, 0.05, 0.3, 4000, 432);
    b.Normalize(0.45);
    return b;
}

/// The tool bag dropping onto the floor: a soft heavy thump with a clink of tools.
Buffer Room043Thud() {
    Buffer b(0.6, false);
    Tone(b, 0, 90, 0.35, 1, 10);
    Noise(b, 0, 0.2, 0.5, 600, 433);
    Tone(b, 0.05, 1800, 0.1, 0.25, 60);
    Tone(b, 0.11, 2300, 0.1, 0.2, 60);
    b.Normalize(0.5);
    return b;
}

/// The bag's brass clasp snapping open.
Buffer Room043Clasp() {
    Buffer b(0.25, false);
    Tone(b, 0, 1900, 0.05, 0.6, 120);
    Tone(b, 0.07, 1500, 0.06, 0.4, 100);
    Noise(b, 0, 0.03, 0.3, 5000, 434);
    b.Normalize(0.4);
    return b;
}

/// The crowbar wedged under the latch and leaned on: a rising strain of metal.
Buffer Room043Pry() {
    Buffer b(0.7, false);
    Glide(b, 0, 180, 330, 0.65, 0.4);
    for (int i = 0; i < 8; ++i)
        Tone(b, 0.08 * i, 700 + 60 * (i % 2), 0.05, 0.25, 50);
    b.Normalize(0.4);
    return b;
}

/// The latch snapping off its bolts and clattering to the floor.
Buffer Room043Snap() {
    Buffer b(0.9, false);
    Tone(b, 0, 1100, 0.3, 0.7, 14);
    Noise(b, 0, 0.06, 0.6, 4500, 435);
    Tone(b, 0.45, 800, 0.2, 0.5, 20);
    Tone(b, 0.55, 1250, 0.15, 0.35, 25);
    Tone(b, 0.62, 950, 0.2, 0.25, 25);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 43's own sounds.
std::vector<KitSound> Room043Sounds() {
    return {{"room043_unscrew.wav", Room043Unscrew}, {"room043_creak.wav", Room043Creak},
            {"room043_pop.wav", Room043Pop},         {"room043_thud.wav", Room043Thud},
            {"room043_clasp.wav", Room043Clasp},     {"room043_pry.wav", Room043Pry},
            {"room043_snap.wav", Room043Snap}};
}

} // namespace soundgen
