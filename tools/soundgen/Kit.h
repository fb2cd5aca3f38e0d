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

/// Each room's own sounds (one file a room).
std::vector<KitSound> Room002Sounds();
std::vector<KitSound> Room003Sounds();
std::vector<KitSound> Room004Sounds();
std::vector<KitSound> Room005Sounds();
std::vector<KitSound> Room006Sounds();
std::vector<KitSound> Room007Sounds();
std::vector<KitSound> Room008Sounds();
std::vector<KitSound> Room009Sounds();
std::vector<KitSound> Room010Sounds();

} // namespace soundgen
