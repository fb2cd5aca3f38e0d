#pragma once
#include "engine/core/Math.h"

namespace vr {

/// The angle in degrees between two accelerometer readings; 0 when either has no direction (a sensor that
/// has not answered yet, or free fall), never NaN.
float ShakeAngle(eng::Vec3 a, eng::Vec3 b);

/// One frame of the shake rule the shaking rooms share: every `readEvery` seconds the reading is compared
/// with the last one read, and a change of `minAngle` degrees or more (or `countAnyway`) adds this frame's
/// time, not the interval's, to `shaken` (so a shake takes far longer than `needed`). True on the frame
/// `shaken` reaches `needed`.
struct ShakeReadings {
    float minAngle, readEvery, needed;
    bool Advance(float frameTime, eng::Vec3 reading, eng::Vec3& last, float& readTimer, float& shaken,
                 bool countAnyway = false) const;
};

} // namespace vr
