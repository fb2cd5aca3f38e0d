#include "Kit.h"

namespace soundgen {

/// The picture slid aside on the wall: a dry scrape of a frame on plaster and a soft knock as it stops.
Buffer Room051Picture() {
    Buffer b(0.55, false);
    Noise(b, 0, 0.35, 0.9, 1400, 511);
    Noise(b, 0.02, 0.3, 0.6, 380, 512);
    Tone(b, 0.36, 210, 0.1, 0.7, 35);
    b.Normalize(0.5);
    return b;
}

/// The safe's heavy door swinging open: a bolt clunk, then a low creak of the hinge.
Buffer Room051SafeDoor() {
    Buffer b(0.8, false);
    Tone(b, 0, 140, 0.12, 0.9, 28);
    Noise(b, 0, 0.06, 0.7, 2200, 513);
    Glide(b, 0.12, 190, 150, 0.5, 0.18);
    Glide(b, 0.14, 380, 300, 0.45, 0.06);
    b.Normalize(0.55);
    return b;
}

/// The key card read by the scanner: two quick bright beeps, the second higher.
Buffer Room051Scan() {
    Buffer b(0.45, false);
    Tone(b, 0, Note(84), 0.09, 0.45, 6);
    Tone(b, 0.12, Note(91), 0.16, 0.5, 5);
    Glide(b, 0, 900, 1500, 0.1, 0.05);
    b.Normalize(0.5);
    return b;
}

/// Room 51's own sounds.
std::vector<KitSound> Room051Sounds() {
    return {{"room051_picture.wav", Room051Picture},
            {"room051_safe_door.wav", Room051SafeDoor},
            {"room051_scan.wav", Room051Scan}};
}

} // namespace soundgen
