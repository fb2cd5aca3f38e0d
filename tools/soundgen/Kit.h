#pragma once
#include "Synth.h"

#include <string>
#include <vector>

namespace soundgen {

/// One sound of the kit: its file name and how it is made.
struct KitSound {
    std::string file;
    Buffer (*make)();
};

/// Every sound of the game's kit: effects, then the two music loops.
const std::vector<KitSound>& Kit();

/// A function that makes one room's own sounds.
using RoomSoundsMaker = std::vector<KitSound> (*)();

/// Every room's sound maker, in room order. The build writes this list from the `Room<NNN>.cpp` files of this
/// folder (each defines `Room<NNN>Sounds()`), so a room's sounds need no edit of a shared file.
const std::vector<RoomSoundsMaker>& RoomSoundMakers();

} // namespace soundgen
