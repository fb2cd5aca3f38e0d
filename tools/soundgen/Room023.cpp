#include "Kit.h"

namespace soundgen {

namespace {

/// An axe splitting the boards of a hatch: a dull chop and a splintering crack.
Buffer Room023Chop() {
    Buffer b(0.6, false);
    Tone(b, 0, 130, 0.12, 1, 30);
    Noise(b, 0, 0.06, 1.1, 1800, 231);
    Noise(b, 0.05, 0.4, 0.6, 3400, 232);
    for (int i = 0; i < 5; ++i)
        Tone(b, 0.07 + 0.06 * i, 700 + 90 * i, 0.03, 0.3, 120);
    b.Normalize(0.55);
    return b;
}

/// The turret powering up in the ceiling: a rising hum with a click at the top.
Buffer Room023Power() {
    Buffer b(1.2, false);
    Glide(b, 0, 90, 360, 1.0, 0.5);
    Glide(b, 0, 180, 720, 1.0, 0.2);
    Tone(b, 1.02, 1500, 0.04, 0.7, 100);
    b.Normalize(0.45);
    return b;
}

/// The turret swinging round to aim: a short whirring slide.
Buffer Room023Wind() {
    Buffer b(0.5, false);
    Glide(b, 0, 420, 260, 0.45, 0.35);
    Noise(b, 0, 0.45, 0.4, 2200, 233);
    b.Normalize(0.4);
    return b;
}

/// The turret's shot: a sharp pop and a hissing streak.
Buffer Room023Fire() {
    Buffer b(0.7, false);
    Noise(b, 0, 0.05, 1.3, 6000, 234);
    Tone(b, 0, 180, 0.15, 1, 25);
    Noise(b, 0.03, 0.6, 0.5, 4200, 235);
    b.Normalize(0.6);
    return b;
}

/// The shot striking the exit's leaves: a metal bang with a ring.
Buffer Room023Impact() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.06, 1.2, 5000, 236);
    Tone(b, 0, 95, 0.3, 1, 12);
    Bell(b, 0, Note(62), 0.7, 0.35);
    b.Normalize(0.65);
    return b;
}

/// A knuckle knocking on thick glass: a short bright tock.
Buffer Room023Knock() {
    Buffer b(0.35, false);
    Bell(b, 0, Note(86), 0.25, 0.5);
    Tone(b, 0, 520, 0.05, 0.8, 80);
    b.Normalize(0.45);
    return b;
}

/// The glass giving way: a crash and a tinkle of falling shards.
Buffer Room023Shatter() {
    Buffer b(1.2, false);
    Noise(b, 0, 0.12, 1.2, 7000, 237);
    Noise(b, 0.05, 0.5, 0.5, 3000, 238);
    for (int i = 0; i < 10; ++i)
        Bell(b, 0.1 + 0.09 * i, Note(88 + (i * 5) % 9), 0.2, 0.25);
    b.Normalize(0.55);
    return b;
}

/// The padlock's shackle springing open: two quick clicks and a clack.
Buffer Room023Unlock() {
    Buffer b(0.5, false);
    Tone(b, 0, 1900, 0.03, 0.6, 120);
    Tone(b, 0.09, 2100, 0.03, 0.6, 120);
    Tone(b, 0.2, 600, 0.1, 1, 40);
    Noise(b, 0.2, 0.06, 0.6, 2500, 239);
    b.Normalize(0.5);
    return b;
}

} // namespace

/// Room 23's own sounds.
std::vector<KitSound> Room023Sounds() {
    return {{"room023_chop.wav", Room023Chop},       {"room023_power.wav", Room023Power},
            {"room023_wind.wav", Room023Wind},       {"room023_fire.wav", Room023Fire},
            {"room023_impact.wav", Room023Impact},   {"room023_knock.wav", Room023Knock},
            {"room023_shatter.wav", Room023Shatter}, {"room023_unlock.wav", Room023Unlock}};
}

} // namespace soundgen
