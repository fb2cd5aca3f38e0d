#include "Kit.h"

namespace soundgen {

namespace {

/// A chunky plastic button clicking down, with a short electronic tone at `midi`.
Buffer Room030Button(double midi) {
    Buffer b(0.45, false);
    Noise(b, 0, 0.02, 0.5, 2500, uint32_t(300 + midi));
    Tone(b, 0.01, Note(midi), 0.35, 0.5, 9);
    Tone(b, 0.01, Note(midi + 12), 0.2, 0.15, 14);
    b.Normalize(0.5);
    return b;
}

Buffer Room030Button0() {
    return Room030Button(64);
}
Buffer Room030Button1() {
    return Room030Button(67);
}
Buffer Room030Button2() {
    return Room030Button(71);
}
Buffer Room030Button3() {
    return Room030Button(74);
}

/// A wrong colour: a low double buzz from the panel.
Buffer Room030Error() {
    Buffer b(0.7, false);
    Buzz(b, 0, Note(40), 0.25, 0.4);
    Buzz(b, 0.3, Note(39), 0.35, 0.4);
    b.Normalize(0.5);
    return b;
}

/// The panel's screen lighting one colour of the order.
Buffer Room030Blip() {
    Buffer b(0.3, false);
    Bell(b, 0, Note(83), 0.25, 0.4);
    b.Normalize(0.35);
    return b;
}

} // namespace

/// Room 30's own sounds.
std::vector<KitSound> Room030Sounds() {
    return {{"room030_button0.wav", Room030Button0}, {"room030_button1.wav", Room030Button1},
            {"room030_button2.wav", Room030Button2}, {"room030_button3.wav", Room030Button3},
            {"room030_error.wav", Room030Error},     {"room030_blip.wav", Room030Blip}};
}

} // namespace soundgen
