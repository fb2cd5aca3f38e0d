/*
 * Measures the angle between two accelerometer readings and adds up shaking time from it. The
 * caller owns the last reading, the read timer and the total, so the const rule itself keeps no
 * progress.
 */
#include "game/interaction/ShakeReadings.h"

#include <algorithm>
#include <cmath>

namespace vr {

float ShakeAngle(eng::Vec3 a, eng::Vec3 b) {
    constexpr double MIN_LENGTH = 1e-5;
    const double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z);
    const double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z);
    // Written as negated comparisons so that a NaN length is rejected too.
    if (!(la > MIN_LENGTH) || !(lb > MIN_LENGTH)) return 0;
    const double cosine = (double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z) / (la * lb);
    if (std::isnan(cosine)) return 0;
    return float(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / 3.14159265358979323846);
}

bool ShakeReadings::Advance(float frameTime, eng::Vec3 reading, eng::Vec3& last, float& readTimer,
                            float& shaken, bool countAnyway) const {
    readTimer += frameTime;
    if (readTimer < readEvery) return false;
    // The overshoot is dropped: with readEvery 0.1 and frames of 0.04 s, readings come every 0.12
    // s.
    readTimer = 0;
    bool done = false;
    if (countAnyway || ShakeAngle(last, reading) >= minAngle) {
        shaken += frameTime;
        done = shaken >= needed;
    }
    last = reading;
    return done;
}

} // namespace vr
