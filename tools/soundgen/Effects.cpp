#include "Kit.h"

namespace soundgen {

/// A soft, short click for buttons.
Buffer Tap() {
    Buffer b(0.07, false);
    Tone(b, 0, 1500, 0.07, 1, 70);
    Tone(b, 0, 3000, 0.04, 0.25, 120);
    b.Normalize(0.55);
    return b;
}

/// A clean beep for the keypad's keys.
Buffer KeypadBeep() {
    Buffer b(0.1, false);
    Tone(b, 0, Note(84), 0.1, 1, 14);
    Tone(b, 0, Note(96), 0.06, 0.15, 40);
    b.Normalize(0.5);
    return b;
}

/// Two quick rising plucks: something was picked up.
Buffer PickItem() {
    Buffer b(0.4, false);
    Pluck(b, 0, Note(88), 0.3, 0.8, 0.7);
    Pluck(b, 0.07, Note(95), 0.33, 1, 0.7);
    b.Normalize(0.65);
    return b;
}

/// A short swoop down into a bell: the item lands in the inventory.
Buffer ItemToInventory() {
    Buffer b(0.6, false);
    Glide(b, 0, 1100, 520, 0.16, 0.35);
    Bell(b, 0.12, Note(79), 0.48, 0.8);
    b.Normalize(0.6);
    return b;
}

/// A soft puff with a falling chime: an item leaves the inventory (used up or combined).
Buffer ItemUsed() {
    Buffer b(0.45, false);
    Noise(b, 0, 0.18, 0.5, 1800, 5);
    Glide(b, 0, 900, 420, 0.14, 0.3);
    Pluck(b, 0.06, Note(83), 0.35, 0.7, 0.5);
    b.Normalize(0.5);
    return b;
}

/// A heavy panel sliding on rails, with a soft stop.
Buffer DoorSlide() {
    Buffer b(1.05, false);
    Noise(b, 0, 0.9, 1.2, 420, 7);
    Noise(b, 0, 0.9, 1.5, 120, 11);
    Glide(b, 0, 55, 70, 0.9, 0.25);
    Tone(b, 0.86, 85, 0.19, 0.7, 18);
    b.Normalize(0.6);
    return b;
}

/// The exit opens: a bright arpeggio over a warm chord.
Buffer ExitOpen() {
    Buffer b(1.7, false);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        Bell(b, 0.09 * i, Note(notes[i]), 1.7 - 0.09 * i, 0.5);
    for (int n : {60, 64, 67})
        Pad(b, 0, Note(n), 0.6, 0.25);
    b.Normalize(0.65);
    return b;
}

/// A little success jingle: a rising run that settles on a chord.
Buffer Success() {
    Buffer b(1.9, false);
    const int run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i)
        Pluck(b, 0.12 * i, Note(run[i]), 0.35, 0.7);
    for (int n : {72, 76, 79, 84})
        Pluck(b, 0.36, Note(n), 1.5, n == 84 ? 0.8 : 0.4);
    Bell(b, 0.36, Note(96), 1.5, 0.2);
    b.Normalize(0.65);
    return b;
}

/// A low double buzz: that was wrong.
Buffer Wrong() {
    Buffer b(0.45, false);
    Buzz(b, 0, 155, 0.14, 1);
    Buzz(b, 0.19, 110, 0.24, 1);
    b.Normalize(0.45);
    return b;
}

Buffer MenuMusic();
Buffer RoomMusic();

const std::vector<KitSound>& Kit() {
    static const std::vector<KitSound> kit{
        {"tap.wav", Tap},
        {"keypad_beep.wav", KeypadBeep},
        {"pick_item.wav", PickItem},
        {"item_to_inventory.wav", ItemToInventory},
        {"item_used.wav", ItemUsed},
        {"door_slide.wav", DoorSlide},
        {"exit_open.wav", ExitOpen},
        {"success.wav", Success},
        {"wrong.wav", Wrong},
        {"music_menu.wav", MenuMusic},
        {"music_room.wav", RoomMusic},
    };
    static const std::vector<KitSound> all = [] {
        std::vector<KitSound> v = kit;
        for (RoomSoundsMaker rooms : RoomSoundMakers())
            for (KitSound& s : rooms())
                v.push_back(s);
        return v;
    }();
    return all;
}

} // namespace soundgen
