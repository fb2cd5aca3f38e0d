#include "Kit.h"

namespace soundgen {

/// The box's lid swung back: a wooden knock and a short creak.
Buffer Room049BoxOpen() {
    Buffer b(0.5, false);
    Tone(b, 0, 180, 0.12, 0.5, 40);
    Noise(b, 0, 0.06, 0.5, 1800, 491);
    Glide(b, 0.08, 420, 300, 0.3, 0.12);
    b.Normalize(0.45);
    return b;
}

/// A floor cog rolled into the box: a rattling slide ending in a metal clunk.
Buffer Room049CogPush() {
    Buffer b(1.1, false);
    for (int i = 0; i < 6; ++i)
        Tone(b, 0.05 + i * 0.09, 900 + 60 * (i % 3), 0.04, 0.18, 90);
    Noise(b, 0, 0.6, 0.3, 2400, 492);
    Tone(b, 0.9, 240, 0.15, 0.5, 30);
    Bell(b, 0.9, 620, 0.2, 0.15);
    b.Normalize(0.45);
    return b;
}

/// The gear board swept up in front of the wall: a whoosh and a bright ping.
Buffer Room049BoardUp() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.6, 0.7, 1200, 493);
    Glide(b, 0.02, 200, 420, 0.6, 0.12);
    Bell(b, 0.6, Note(84), 0.3, 0.3);
    b.Normalize(0.45);
    return b;
}

/// A cog lifted off the board: a light metal scrape.
Buffer Room049CogLift() {
    Buffer b(0.18, false);
    Noise(b, 0, 0.12, 0.5, 3600, 494);
    Tone(b, 0.01, 1500, 0.05, 0.2, 120);
    b.Normalize(0.35);
    return b;
}

/// A cog set down on the board: a short metal click.
Buffer Room049CogClick() {
    Buffer b(0.25, false);
    Tone(b, 0, 1250, 0.03, 0.5, 200);
    Tone(b, 0.02, 520, 0.12, 0.4, 60);
    Noise(b, 0, 0.03, 0.4, 4000, 495);
    b.Normalize(0.4);
    return b;
}

/// The whole train turning: steady ticking teeth over a low hum, slowing as the board shrinks away.
Buffer Room049Gears() {
    Buffer b(5.0, false);
    double t = 0.1;
    double step = 0.09;
    for (int i = 0; t < 4.7; ++i) {
        Tone(b, t, i % 2 ? 1100 : 820, 0.035, 0.22, 140);
        t += step;
        step *= 1.012;
    }
    Glide(b, 0, 95, 70, 4.8, 0.18);
    Bell(b, 4.6, Note(79), 0.4, 0.2);
    b.Normalize(0.45);
    return b;
}

/// Room 49's own sounds.
std::vector<KitSound> Room049Sounds() {
    return {{"room049_box_open.wav", Room049BoxOpen},   {"room049_cog_push.wav", Room049CogPush},
            {"room049_board_up.wav", Room049BoardUp},   {"room049_cog_lift.wav", Room049CogLift},
            {"room049_cog_click.wav", Room049CogClick}, {"room049_gears.wav", Room049Gears}};
}

} // namespace soundgen
