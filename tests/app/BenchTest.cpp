/*
 * Checks vr::Summarise against small sample sets whose results can be worked out by hand, and
 * against an empty set.
 */
#include "app/Bench.h"

#include <gtest/gtest.h>

namespace {

TEST(BenchTest, MedianAndP95OfUnsortedSamples) {
    struct Case {
        std::vector<double> samples;
        double median, p95, min, max;
    };
    std::vector<double> hundred, twenty;
    // Filled from 100 down to 1, so reading samples by position without ordering them would fail.
    for (int i = 100; i >= 1; --i)
        hundred.push_back(i);
    for (int i = 1; i <= 20; ++i)
        twenty.push_back(i * 10);
    // An even count takes the mean of the middle two: 1, 2, 3, 4 gives 2.5. The p95 is a real
    // sample, not a blend: the 19th of twenty is 190, and among four samples it is the largest.
    const Case cases[] = {
        {{7}, 7, 7, 7, 7},           {{5, 1, 3}, 3, 5, 1, 5},     {{4, 1, 3, 2}, 2.5, 4, 1, 4},
        {hundred, 50.5, 95, 1, 100}, {twenty, 105, 190, 10, 200}, {{2, 2, 2, 9}, 2, 9, 2, 9},
    };
    for (const Case& c : cases) {
        vr::BenchStats s = vr::Summarise(c.samples);
        EXPECT_DOUBLE_EQ(s.median, c.median) << c.samples.size() << " samples";
        EXPECT_DOUBLE_EQ(s.p95, c.p95) << c.samples.size() << " samples";
        EXPECT_DOUBLE_EQ(s.min, c.min);
        EXPECT_DOUBLE_EQ(s.max, c.max);
        EXPECT_EQ(s.count, c.samples.size());
    }
}

// An empty set has no middle sample to read, so zeros are expected instead.
TEST(BenchTest, NoSamplesGiveZeros) {
    vr::BenchStats s = vr::Summarise({});
    EXPECT_EQ(s.count, 0u);
    EXPECT_EQ(s.median, 0);
    EXPECT_EQ(s.p95, 0);
}

} // namespace
