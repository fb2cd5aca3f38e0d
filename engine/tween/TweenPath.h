#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"

#include <vector>

namespace eng {

/// The geometry of a path through points: straight segments or a Catmull-Rom curve through them.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vec3> points, PathType type, PathSpeed speed);

    /// The point at progress `t` in [0, 1] of the whole path.
    Vec3 At(float t) const;
    float Length() const { return _length; }
    const std::vector<Vec3>& Points() const { return _points; }

private:
    Vec3 OnSegment(size_t segment, float s) const;

    std::vector<Vec3> _points;
    PathType _type = PathType::Linear;
    PathSpeed _speed = PathSpeed::Constant;
    // Cumulative length at each sample, kSamples per segment, for constant speed.
    std::vector<float> _cumulative;
    float _length = 0;
};

} // namespace eng
