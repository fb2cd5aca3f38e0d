#include "Kit.h"

namespace soundgen {

namespace {

/// The gas mask pulled on: a rubber squeak of the straps, then one slow breath through the filter.
Buffer MaskOn() {
    Buffer b(1.3, false);
    Glide(b, 0, 700, 1100, 0.12, 0.25);
    Glide(b, 0.08, 900, 600, 0.1, 0.2);
    Tone(b, 0.18, 180, 0.12, 0.6, 25);
    Noise(b, 0.3, 0.45, 0.7, 900, 111);
    Noise(b, 0.8, 0.45, 0.55, 600, 112);
    b.Normalize(0.55);
    return b;
}

/// The mop at work: four wet swishes across the floor and a squelch as it is lifted.
Buffer MopSwish() {
    Buffer b(2.3, false);
    for (int i = 0; i < 4; ++i) {
        double t = 0.3 + 0.4 * i;
        Noise(b, t, 0.35, 0.9, 1800 - 150 * i, 113 + uint32_t(i));
        Glide(b, t + 0.05, 240, 160, 0.2, 0.12);
    }
    Glide(b, 1.95, 300, 520, 0.15, 0.25);
    Noise(b, 1.95, 0.2, 0.5, 1200, 119);
    b.Normalize(0.55);
    return b;
}

/// The crate's lid scraped aside, and its knock on the floor.
Buffer CrateLid() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.3, 0.7, 1500, 121);
    Glide(b, 0, 260, 340, 0.25, 0.2);
    Tone(b, 0.55, 130, 0.3, 1, 16);
    Noise(b, 0.55, 0.15, 0.8, 700, 122);
    Tone(b, 0.66, 150, 0.15, 0.4, 22);
    b.Normalize(0.55);
    return b;
}

/// The key turned in the padlock and its shackle springing open.
Buffer PadlockOpen() {
    Buffer b(0.45, false);
    Tone(b, 0, 2100, 0.03, 0.6, 120);
    Tone(b, 0.07, 1700, 0.03, 0.6, 120);
    Tone(b, 0.15, 900, 0.08, 0.8, 50);
    Bell(b, 0.16, Note(88), 0.25, 0.25);
    b.Normalize(0.5);
    return b;
}

/// The locker's tin door creaking open on its hinge.
Buffer LockerDoor() {
    Buffer b(0.8, false);
    Glide(b, 0, 420, 640, 0.45, 0.3);
    Glide(b, 0.04, 860, 1250, 0.4, 0.12);
    Noise(b, 0, 0.5, 0.35, 1100, 123);
    Tone(b, 0.5, 240, 0.2, 0.5, 20);
    Bell(b, 0.5, Note(57), 0.3, 0.15);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 11's own sounds.
std::vector<KitSound> Room011Sounds() {
    return {{"room011_mask.wav", MaskOn},
            {"room011_mop.wav", MopSwish},
            {"room011_crate.wav", CrateLid},
            {"room011_padlock.wav", PadlockOpen},
            {"room011_locker.wav", LockerDoor}};
}

} // namespace soundgen
