#include "Kit.h"

namespace soundgen {

namespace {

/// A heavy ball thrown across the room: a rising rush of air.
Buffer Room038Whoosh() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.55, 0.5, 900, 381);
    Glide(b, 0, 160, 320, 0.5, 0.12);
    b.Normalize(0.4);
    return b;
}

/// The ball striking a chain: a clang of iron and the rattle of snapped links.
Buffer Room038Snap() {
    Buffer b(0.8, false);
    Tone(b, 0, 880, 0.4, 0.7, 9);
    Tone(b, 0, 1320, 0.3, 0.4, 12);
    for (int i = 0; i < 6; ++i)
        Tone(b, 0.08 + 0.07 * i, 1900 + 140 * (i % 3), 0.04, 0.35 - 0.04 * i, 80);
    Noise(b, 0, 0.08, 0.5, 3000, 382);
    b.Normalize(0.5);
    return b;
}

/// The drawbridge starting to tip: a long wooden groan.
Buffer Room038Creak() {
    Buffer b(0.7, false);
    for (int i = 0; i < 10; ++i)
        Tone(b, 0.06 * i, 210 + 18 * (i % 4), 0.06, 0.45, 50);
    Glide(b, 0, 180, 120, 0.65, 0.2);
    b.Normalize(0.45);
    return b;
}

/// The drawbridge landing across the pit: a deep thud and a scatter of grit.
Buffer Room038Thud() {
    Buffer b(0.9, false);
    Tone(b, 0, 70, 0.6, 1, 7);
    Tone(b, 0, 140, 0.3, 0.5, 12);
    Noise(b, 0, 0.5, 0.45, 700, 383);
    b.Normalize(0.55);
    return b;
}

/// The cabinet's steel door swinging open: a short squeak and a click.
Buffer Room038Cabinet() {
    Buffer b(0.45, false);
    Glide(b, 0, 900, 1300, 0.25, 0.25);
    Tone(b, 0.3, 1500, 0.03, 0.6, 120);
    b.Normalize(0.4);
    return b;
}

/// The crate scraping over the floor.
Buffer Room038Crate() {
    Buffer b(0.5, false);
    Noise(b, 0, 0.45, 0.6, 500, 384);
    Tone(b, 0, 95, 0.4, 0.25, 6);
    b.Normalize(0.4);
    return b;
}

} // namespace

/// Room 38's own sounds.
std::vector<KitSound> Room038Sounds() {
    return {{"room038_whoosh.wav", Room038Whoosh},   {"room038_snap.wav", Room038Snap},
            {"room038_creak.wav", Room038Creak},     {"room038_thud.wav", Room038Thud},
            {"room038_cabinet.wav", Room038Cabinet}, {"room038_crate.wav", Room038Crate}};
}

} // namespace soundgen
