#pragma once

namespace vr {

/// Marks a translation key that code names (data keys are marked in their fields' registration); the
/// translations test finds every `TextKey("...")` in the game's sources and checks both languages have it.
constexpr const char* TextKey(const char* key) {
    return key;
}

} // namespace vr
