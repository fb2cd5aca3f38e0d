#include "Kit.h"

namespace soundgen {

/// A card picture part lifted off the board: a soft papery slide with a light tick.
Buffer Room027PartLift() {
    Buffer b(0.25, false);
    Noise(b, 0, 0.12, 0.7, 2600, 271);
    Tone(b, 0, 900, 0.03, 0.35, 120);
    Glide(b, 0.01, 420, 560, 0.1, 0.15);
    b.Normalize(0.45);
    return b;
}

/// A part dropped into its place: a snug wooden click and a small bright note.
Buffer Room027PartSnap() {
    Buffer b(0.45, false);
    Noise(b, 0, 0.025, 1.2, 3000, 273);
    Tone(b, 0, 320, 0.08, 0.8, 45);
    Tone(b, 0.005, 1400, 0.03, 0.4, 140);
    Bell(b, 0.04, Note(86), 0.35, 0.3);
    b.Normalize(0.55);
    return b;
}

/// The board swept up or down through the air.
Buffer Room027Whoosh() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.5, 0.8, 900, 277);
    Noise(b, 0.08, 0.3, 0.5, 1800, 279);
    Glide(b, 0.02, 160, 320, 0.4, 0.12);
    b.Normalize(0.45);
    return b;
}

/// Room 27's own sounds.
std::vector<KitSound> Room027Sounds() {
    return {{"room027_part_lift.wav", Room027PartLift},
            {"room027_part_snap.wav", Room027PartSnap},
            {"room027_whoosh.wav", Room027Whoosh}};
}

} // namespace soundgen
