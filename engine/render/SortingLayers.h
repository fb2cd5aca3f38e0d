#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace eng {

/// Named sorting layers of drawables; a higher number draws later (in front).
namespace SortingLayers {
constexpr int Default = 0;
constexpr int Background = 1;
constexpr int Level = 2;
constexpr int Items = 3;
constexpr int Foreground = 4;
constexpr int UI = 5;
constexpr int Hints = 6;

inline constexpr std::array<std::pair<std::string_view, int>, 7> kTable{{{"Default", Default},
                                                                         {"Background", Background},
                                                                         {"Level", Level},
                                                                         {"Items", Items},
                                                                         {"Foreground", Foreground},
                                                                         {"UI", UI},
                                                                         {"Hints", Hints}}};

/// Layer number by name; -1 for an unknown name.
constexpr int FromName(std::string_view name) {
    for (auto& [n, v] : kTable)
        if (n == name) return v;
    return -1;
}
/// Name of a layer number; empty for an unknown one.
constexpr std::string_view Name(int layer) {
    for (auto& [n, v] : kTable)
        if (v == layer) return n;
    return {};
}
} // namespace SortingLayers

} // namespace eng
