#pragma once
#include <cstdint>

namespace eng {

/// The game's one seedable random generator (xoshiro256**), giving the same sequence for a seed everywhere.
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    /// Restarts the sequence from `seed`.
    void Seed(uint64_t seed);
    /// The next raw 64-bit value.
    uint64_t Next();
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// A float between min and max, both included.
    float Range(float min, float max);
    /// A float in [0, 1], both ends included.
    float Value();

private:
    uint64_t _s[4];
};

} // namespace eng
