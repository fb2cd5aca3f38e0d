#include "Kit.h"

namespace soundgen {

namespace {

/// The first-aid box's catch springs and its lid swings open.
Buffer Room026BoxOpen() {
    Buffer b(0.5, false);
    Tone(b, 0, 1800, 0.03, 0.7, 120);
    Noise(b, 0, 0.03, 0.7, 4000, 261);
    Noise(b, 0.05, 0.3, 0.35, 900, 262);
    Tone(b, 0.3, 240, 0.12, 0.5, 30);
    b.Normalize(0.5);
    return b;
}

/// A coin dropped into the machine's slot: a bright clink and a roll down inside.
Buffer Room026Coin() {
    Buffer b(0.6, false);
    Bell(b, 0, Note(88), 0.25, 0.5);
    Bell(b, 0.08, Note(91), 0.2, 0.3);
    for (int i = 0; i < 4; ++i)
        Tone(b, 0.2 + 0.08 * i, 2600 - 200 * i, 0.03, 0.25, 140);
    b.Normalize(0.45);
    return b;
}

/// The coffee machine at work: a pump's hum, a gurgle of coffee into the cup and a thump as the cup lands.
Buffer Room026Coffee() {
    Buffer b(1.3, false);
    Tone(b, 0, 110, 0.9, 0.5, 1);
    Tone(b, 0, 220, 0.9, 0.25, 1);
    Noise(b, 0.1, 0.8, 0.5, 1400, 263);
    for (int i = 0; i < 6; ++i)
        Glide(b, 0.15 + 0.12 * i, 500 + 60 * (i % 3), 800 + 50 * (i % 2), 0.07, 0.2);
    Tone(b, 1.0, 180, 0.15, 0.8, 25);
    b.Normalize(0.5);
    return b;
}

/// The guard gulps his coffee down.
Buffer Room026Drink() {
    Buffer b(0.9, false);
    for (int i = 0; i < 3; ++i) {
        Glide(b, 0.05 + 0.25 * i, 320, 170, 0.14, 0.7);
        Noise(b, 0.05 + 0.25 * i, 0.1, 0.25, 700, 264 + i);
    }
    b.Normalize(0.5);
    return b;
}

/// A quick swish of air: a cup raised, a card swiped.
Buffer Room026Swish() {
    Buffer b(0.35, false);
    Noise(b, 0, 0.3, 0.8, 3200, 268);
    Glide(b, 0, 700, 1300, 0.25, 0.08);
    b.Normalize(0.35);
    return b;
}

/// The card reader accepts the card: two rising beeps and the lock's clack.
Buffer Room026CardBeep() {
    Buffer b(0.6, false);
    Tone(b, 0, Note(81), 0.1, 0.5, 6);
    Tone(b, 0.13, Note(88), 0.14, 0.5, 6);
    Tone(b, 0.35, 160, 0.12, 0.8, 30);
    Noise(b, 0.35, 0.05, 0.6, 2500, 269);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 26's own sounds.
std::vector<KitSound> Room026Sounds() {
    return {{"room026_box_open.wav", Room026BoxOpen}, {"room026_coin.wav", Room026Coin},
            {"room026_coffee.wav", Room026Coffee},    {"room026_drink.wav", Room026Drink},
            {"room026_swish.wav", Room026Swish},      {"room026_card_beep.wav", Room026CardBeep}};
}

} // namespace soundgen
