/*
 * Translates between layer names and numbers by scanning one small table in both directions, so a
 * layer missing from the table has no name and cannot be found by one.
 */
#include "engine/core/Layers.h"

#include <array>
#include <utility>

namespace eng::Layers {

static constexpr std::array<std::pair<std::string_view, int>, 8> kNames{{{"Default", Default},
                                                                         {"UI", UI},
                                                                         {"Level", Level},
                                                                         {"LevelColliders", LevelColliders},
                                                                         {"Mirrors", Mirrors},
                                                                         {"Targets", Targets},
                                                                         {"Walls", Walls},
                                                                         {"Hints", Hints}}};

int FromName(std::string_view name) {
    for (auto& [n, v] : kNames)
        if (n == name) return v;
    // Test for -1 before calling Mask or InMask, because shifting by a negative count is
    // undefined.
    return -1;
}

std::string_view Name(int layer) {
    for (auto& [n, v] : kNames)
        if (v == layer) return n;
    // Numbers in the gaps, such as 1 or 6, end here.
    return {};
}

} // namespace eng::Layers
