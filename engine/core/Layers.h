#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

/// Named object layers (0..31) and masks over them, for casters, queries and cameras.
namespace Layers {
constexpr int Default = 0;
constexpr int UI = 5;
constexpr int Level = 8;
constexpr int LevelColliders = 9;
constexpr int Mirrors = 10;
constexpr int Targets = 11;
constexpr int Walls = 12;
constexpr int Hints = 13;
constexpr uint32_t Everything = 0xffffffffu;

/// Layer number by name; -1 for an unknown name.
int FromName(std::string_view name);
/// Name of a layer number; empty for an unnamed one.
std::string_view Name(int layer);
constexpr uint32_t Mask(int layer) {
    return 1u << layer;
}
constexpr bool InMask(int layer, uint32_t mask) {
    return (mask >> layer) & 1u;
}
} // namespace Layers

} // namespace eng
