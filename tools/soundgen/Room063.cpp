#include "Kit.h"

namespace soundgen {

/// The switch box's lid coming off: four quick screw squeaks, then the light tin lid rattling loose.
Buffer Room063BoxOpen() {
    Buffer b(0.75, false);
    for (int i = 0; i < 4; ++i) {
        const double at = 0.06 * i;
        Glide(b, at, 1500, 1900, 0.04, 0.12);
        Noise(b, at, 0.03, 0.35, 3800, 631 + i);
    }
    Tone(b, 0.3, 420, 0.12, 0.6, 30);
    Tone(b, 0.31, 910, 0.08, 0.35, 45);
    Noise(b, 0.3, 0.25, 0.5, 1800, 637);
    Tone(b, 0.48, 380, 0.08, 0.4, 40);
    b.Normalize(0.55);
    return b;
}

/// The knob slid one notch along its slot: a short scrape and a firm click, then the monitor's soft blip.
Buffer Room063Switch() {
    Buffer b(0.5, false);
    Noise(b, 0, 0.12, 0.5, 1200, 641);
    Noise(b, 0.12, 0.02, 1.1, 3600, 642);
    Tone(b, 0.12, 1300, 0.03, 0.6, 120);
    Tone(b, 0.13, 240, 0.06, 0.5, 45);
    Tone(b, 0.2, Note(79), 0.12, 0.3, 8);
    b.Normalize(0.5);
    return b;
}

/// Room 63's own sounds.
std::vector<KitSound> Room063Sounds() {
    return {{"room063_box_open.wav", Room063BoxOpen}, {"room063_switch.wav", Room063Switch}};
}

} // namespace soundgen
