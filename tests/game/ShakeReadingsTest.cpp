/*
 * Checks the angle between two acceleration readings and the rule that adds changed readings up to
 * a finished shake. The first test is a table of vector pairs, the second drives the rule frame by
 * frame with its state kept in local variables.
 */
#include "game/interaction/ShakeReadings.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vr {

TEST(ShakeReadings, AngleIsZeroForReadingsWithoutDirectionAndNeverNaN) {
    struct Case {
        eng::Vec3 a, b;
        float degrees;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, -1, 0}, 0},   {{0, -1, 0}, {0, 0, 0}, 0},
        {{0, 0, 0}, {0, 0, 0}, 0},    {{1e-7f, 0, 0}, {0, 1, 0}, 0},
        {{0, -1, 0}, {0, -2, 0}, 0},  {{0, -1, 0}, {1, 0, 0}, 90},
        {{0, -1, 0}, {0, 1, 0}, 180}, {{0.6f, -0.8f, 0}, {-0.6f, -0.8f, 0}, 73.74f},
    };
    for (const Case& c : cases) {
        // The 1e-7 vector counts as having no direction, so it gives 0 and not 90. The last pair
        // has a dot product of -0.36 + 0.64 = 0.28, whose arc cosine is 73.74 degrees.
        const float angle = ShakeAngle(c.a, c.b);
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.degrees, 0.05f);
    }
}

// A changed reading adds the frame it was read in, not the interval: a shake of 1 s takes 60 changed
// readings.
TEST(ShakeReadings, EachChangedReadingAddsOneFrame) {
    const ShakeReadings rule{2, 0.3f, 1};
    eng::Vec3 last{0, -1, 0};
    float readTimer = 0, shaken = 0;
    int frames = 0, readings = 0;
    bool done = false;
    while (!done && frames < 100000) {
        ++frames;
        // Worked out before Advance, which takes the timer by reference and may change it.
        const bool reads = readTimer + 1.0f / 60 >= 0.3f;
        // Alternates between two directions 90 degrees apart, starting with the one that differs
        // from last, so each reading counts as changed.
        const eng::Vec3 reading = readings % 2 ? eng::Vec3{0, -1, 0} : eng::Vec3{1, 0, 0};
        done = rule.Advance(1.0f / 60, reading, last, readTimer, shaken);
        if (reads) ++readings;
    }
    EXPECT_TRUE(done);
    // Adding 1/60 sixty times may land just beside 1, hence the tolerance of one reading.
    EXPECT_NEAR(readings, 60, 1);
}

} // namespace vr
