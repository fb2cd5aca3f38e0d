#include "Kit.h"

namespace soundgen {

/// The cabinet's roll front sliding down: slats rattling in their runners and a wooden knock at the bottom.
Buffer Room020Shutter() {
    Buffer b(0.65, false);
    Noise(b, 0, 0.45, 0.7, 1100, 201);
    for (int i = 0; i < 7; ++i) {
        const double t = 0.04 + 0.055 * i;
        Tone(b, t, 520 - 25 * i, 0.04, 0.35, 90);
        Noise(b, t, 0.025, 0.5, 2600, 202 + uint32_t(i));
    }
    Tone(b, 0.46, 150, 0.14, 0.9, 28);
    Tone(b, 0.46, 330, 0.06, 0.4, 70);
    b.Normalize(0.55);
    return b;
}

/// The disk pushed into the drive: a plastic click, the drive's motor spinning up and the head seeking.
Buffer Room020Disk() {
    Buffer b(1.1, false);
    Noise(b, 0, 0.03, 1.2, 3800, 211);
    Tone(b, 0, 1500, 0.03, 0.5, 140);
    Glide(b, 0.08, 70, 160, 0.55, 0.22);
    Buzz(b, 0.2, 160, 0.6, 0.08);
    for (int i = 0; i < 5; ++i) {
        const double t = 0.3 + 0.12 * i;
        Noise(b, t, 0.03, 0.6, 3000, 212 + uint32_t(i));
        Tone(b, t, 900 + 60 * (i % 2), 0.03, 0.25, 120);
    }
    Bell(b, 0.92, Note(84), 0.18, 0.25);
    b.Normalize(0.5);
    return b;
}

/// The printer pulling the sheet into its tray: rollers winding the paper in.
Buffer Room020Wind() {
    Buffer b(0.55, false);
    Noise(b, 0, 0.4, 0.8, 1800, 221);
    Glide(b, 0, 220, 340, 0.35, 0.18);
    Buzz(b, 0.02, 110, 0.35, 0.07);
    Tone(b, 0.38, 260, 0.08, 0.45, 50);
    b.Normalize(0.5);
    return b;
}

/// The code printed: the print head buzzing to and fro in short strokes, then the sheet pushed out.
Buffer Room020Print() {
    Buffer b(1.4, false);
    for (int i = 0; i < 8; ++i) {
        const double t = 0.05 + 0.12 * i;
        Buzz(b, t, i % 2 ? 330 : 294, 0.09, 0.16);
        Noise(b, t, 0.08, 0.25, 4200, 231 + uint32_t(i));
    }
    Noise(b, 1.0, 0.35, 0.6, 1500, 240);
    Glide(b, 1.0, 300, 200, 0.3, 0.12);
    Tone(b, 1.3, 200, 0.08, 0.4, 45);
    b.Normalize(0.5);
    return b;
}

/// Room 20's own sounds.
std::vector<KitSound> Room020Sounds() {
    return {{"room020_shutter.wav", Room020Shutter},
            {"room020_disk.wav", Room020Disk},
            {"room020_wind.wav", Room020Wind},
            {"room020_print.wav", Room020Print}};
}

} // namespace soundgen
