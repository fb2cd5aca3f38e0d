#include "Kit.h"

namespace soundgen {

namespace {

/// The loose cable pushed into its two terminals: a click at each end and a short crackle of current.
Buffer Room015WirePlace() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.04, 1.1, 3000, 151);
    Tone(b, 0, 1500, 0.04, 0.8, 95);
    Tone(b, 0.16, 1700, 0.04, 0.8, 95);
    Noise(b, 0.16, 0.04, 1, 3400, 152);
    Buzz(b, 0.22, 100, 0.16, 0.18);
    Noise(b, 0.22, 0.14, 0.35, 5200, 153);
    b.Normalize(0.55);
    return b;
}

/// Insulating tape pulled off its roll and wound round the join: a sticky rasp, then a short tear.
Buffer Room015Tape() {
    Buffer b(0.75, false);
    Noise(b, 0, 0.18, 0.8, 2600, 161);
    Noise(b, 0.2, 0.2, 0.9, 3200, 162);
    Noise(b, 0.43, 0.12, 0.7, 2200, 163);
    Noise(b, 0.6, 0.05, 1.2, 5000, 164);
    Tone(b, 0.6, 900, 0.04, 0.3, 80);
    b.Normalize(0.5);
    return b;
}

/// The toolbox latch flipped and the tin lid swinging open against its stop.
Buffer Room015ToolboxOpen() {
    Buffer b(0.6, false);
    Tone(b, 0, 2100, 0.04, 0.9, 85);
    Noise(b, 0, 0.03, 0.8, 3600, 171);
    Glide(b, 0.08, 420, 520, 0.22, 0.12);
    Noise(b, 0.08, 0.22, 0.3, 1200, 172);
    Tone(b, 0.32, 180, 0.18, 0.8, 20);
    Bell(b, 0.32, Note(79), 0.25, 0.25);
    b.Normalize(0.55);
    return b;
}

/// The exit button pressed with power on the line: a click, a rising hum and a bright two-note chime.
Buffer Room015PowerOn() {
    Buffer b(0.9, false);
    Tone(b, 0, 1200, 0.04, 0.7, 110);
    Noise(b, 0, 0.03, 1, 3000, 181);
    Glide(b, 0.04, 80, 240, 0.5, 0.25);
    Glide(b, 0.04, 160, 480, 0.5, 0.1);
    Bell(b, 0.42, Note(79), 0.45, 0.4);
    Bell(b, 0.52, Note(86), 0.4, 0.35);
    b.Normalize(0.55);
    return b;
}

} // namespace

/// Room 15's own sounds.
std::vector<KitSound> Room015Sounds() {
    return {
        {"room015_wire_place.wav", Room015WirePlace},
        {"room015_tape.wav", Room015Tape},
        {"room015_toolbox_open.wav", Room015ToolboxOpen},
        {"room015_power_on.wav", Room015PowerOn},
    };
}

} // namespace soundgen
