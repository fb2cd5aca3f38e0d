/*
 * Pins down what callers may rely on in the random generator: a seed fixes the sequence, integer
 * ranges leave out their top, and float ranges include both ends. The tests construct their
 * generators from fixed seeds, so a failing run repeats exactly.
 */
#include "engine/time/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>

using namespace eng;

TEST(Random, SeedFixesTheSequence) {
    Random a(42), b(42), c(43);
    std::vector<uint64_t> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(a.Next());
    for (uint64_t v : first)
        EXPECT_EQ(b.Next(), v);
    EXPECT_NE(c.Next(), first[0]);
    a.Seed(42);
    EXPECT_EQ(a.Next(), first[0]) << "reseeding restarts the sequence";
}

TEST(Random, SequenceIsTheSameOnEveryPlatform) {
    // Replays recorded on one machine must draw the same numbers on every other; these are the generator's
    // reference outputs for seed 0.
    Random r(0);
    const uint64_t want[] = {0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull, 0x1a5f849d4933e6e0ull};
    for (uint64_t w : want)
        EXPECT_EQ(r.Next(), w);
    r.Seed(2024);
    for (int w : {518, 693, 441, 811, 463})
        EXPECT_EQ(r.Range(0, 1000), w);
}

TEST(Random, IntegerRangeExcludesItsTop) {
    struct Case {
        int min, max;
        bool everyValue;
    };
    // {-3, 3} can give six values, -3 to 2, and {7, 8} only 7. The last row spans more than an int
    // can hold, so it is checked for bounds alone and c.max - c.min is not computed for it.
    const Case cases[] = {{0, 6, true}, {-3, 3, true}, {0, 2, true}, {7, 8, true}, {INT_MIN, INT_MAX, false}};
    Random r(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        if (c.everyValue) {
            EXPECT_EQ(seen.size(), size_t(c.max - c.min)) << c.min << ".." << c.max;
        }
    }
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, FloatsStayInTheirClosedRange) {
    Random r(9);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        float f = r.Range(-2.5f, 4.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 4.0f);
    }
    // The mean of 20000 even draws strays by about 0.002, so 0.01 leaves ample room.
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}
