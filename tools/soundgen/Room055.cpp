#include "Kit.h"

namespace soundgen {

namespace {

/// The gun's shot: a sharp crack, a short boom and the padlock's metal ringing as it bursts.
Buffer Room055Fire() {
    Buffer b(0.9, false);
    Noise(b, 0, 0.05, 1.4, 7000, 551);
    Noise(b, 0, 0.25, 0.9, 1400, 552);
    Glide(b, 0, 180, 55, 0.35, 0.9);
    Tone(b, 0.02, 1850, 0.4, 0.25, 12);
    Tone(b, 0.03, 2620, 0.3, 0.18, 16);
    Noise(b, 0.08, 0.6, 0.3, 500, 553);
    b.Normalize(0.75);
    return b;
}

/// The barrel hitting the floor on its side: a hollow wooden thud and a short roll.
Buffer Room055Barrel() {
    Buffer b(0.8, false);
    Noise(b, 0, 0.06, 1.1, 900, 554);
    Tone(b, 0, 95, 0.45, 1, 9);
    Tone(b, 0.005, 190, 0.25, 0.45, 14);
    Noise(b, 0.08, 0.6, 0.35, 300, 555);
    Tone(b, 0.3, 120, 0.2, 0.25, 18);
    b.Normalize(0.6);
    return b;
}

/// The key turned in the exit's padlock: two clicks and the shackle springing open.
Buffer Room055Unlock() {
    Buffer b(0.6, false);
    Noise(b, 0, 0.02, 1, 4200, 556);
    Tone(b, 0, 1500, 0.04, 0.5, 90);
    Noise(b, 0.12, 0.02, 1, 4200, 557);
    Tone(b, 0.12, 1250, 0.05, 0.55, 80);
    Tone(b, 0.22, 700, 0.25, 0.45, 16);
    Tone(b, 0.22, 1400, 0.2, 0.2, 20);
    b.Normalize(0.55);
    return b;
}

} // namespace

/// Room 55's own sounds.
std::vector<KitSound> Room055Sounds() {
    return {{"room055_fire.wav", Room055Fire},
            {"room055_barrel.wav", Room055Barrel},
            {"room055_unlock.wav", Room055Unlock}};
}

} // namespace soundgen
