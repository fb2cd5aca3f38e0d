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

} // namespace soundgen
