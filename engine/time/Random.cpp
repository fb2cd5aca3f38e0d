/*
 * Expands a 64-bit seed into four state words, then steps that state for each raw draw. The
 * integer and float helpers are built on Next(), so they share one sequence and the order of calls
 * decides the values.
 */
#include "engine/time/Random.h"

namespace eng {

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    // Needs k from 1 to 63, as a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix advances the local seed, so each word differs and even seed 0 avoids the all-zero
    // state, which Next() could never leave.
    for (uint64_t& s : _s)
        s = SplitMix(seed);
}

uint64_t Random::Next() {
    const uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    const uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening first keeps INT_MIN to INT_MAX from overflowing.
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Rejection keeps every value equally likely: draws from the incomplete last block are thrown away.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
    uint64_t r;
    do
        r = Next();
    while (r > limit);
    return int(int64_t(minInclusive) + int64_t(r % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return float(Next() >> 40) * (1.0f / 16777215.0f);
}

} // namespace eng
