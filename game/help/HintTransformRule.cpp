/*
 * Compares an object's local place, its local scale or its angle with a reference, within a
 * tolerance. Creation settles the reference place, and later questions measure the transform
 * against it.
 */
#include "game/help/HintTransformRule.h"

#include "engine/data/Registry.h"

#include <cmath>

namespace vr {

namespace {
// The names both check modes go by in data.
const std::vector<std::pair<std::string, HintTransformRule::CheckMode>> kModes = {
    {"Equal", HintTransformRule::CheckMode::Equal}, {"NotEqual", HintTransformRule::CheckMode::NotEqual}};

float DistanceXY(eng::Vec3 a, eng::Vec3 b) {
    // Depth is left out, so a change of z alone counts as no move and no change of scale.
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// An angle brought into [0, 360).
float Wrap(float degrees) {
    // The remainder of an infinite angle is not a number and would fail each comparison after it,
    // so such angles count as 0.
    if (!std::isfinite(degrees)) return 0;
    float d = std::fmod(degrees, 360.0f);
    // The remainder keeps the sign of its input: -30 stays -30 and becomes 330 here.
    return d < 0 ? d + 360.0f : d;
}

bool Compare(HintTransformRule::CheckMode mode, float value, float limit) {
    // A value exactly at the limit counts as Equal, so the two modes never hold together.
    return mode == HintTransformRule::CheckMode::Equal ? value <= limit : value > limit;
}
} // namespace

void HintTransformRule::Register(eng::Registry& r) {
    r.Add<HintTransformRule>("HintTransformRule")
        .Base<HintRule>()
        .Field("_targetTransform", &HintTransformRule::_targetTransform)
        .Field("_enablePositionCheck", &HintTransformRule::_enablePositionCheck)
        .Enum("_positionCheckMode", &HintTransformRule::_positionCheckMode, kModes)
        .Field("_deltaPositionRadius", &HintTransformRule::_deltaPositionRadius)
        .Field("_useCustomTargetPosition", &HintTransformRule::_useCustomTargetPosition)
        .Field("_targetPosition", &HintTransformRule::_targetPosition)
        .Field("_checkScale", &HintTransformRule::_checkScale)
        .Field("_deltaScale", &HintTransformRule::_deltaScale)
        .Field("_targetScale", &HintTransformRule::_targetScale)
        .Field("_checkRotation", &HintTransformRule::_checkRotation)
        .Enum("_rotationCheckMode", &HintTransformRule::_rotationCheckMode, kModes)
        .Field("_deltaAngle", &HintTransformRule::_deltaAngle)
        .Field("_targetAngle", &HintTransformRule::_targetAngle);
}

void HintTransformRule::Awake() {
    // The object must still be in its starting place when this runs, since that place replaces the
    // reference read from data.
    if (!_useCustomTargetPosition)
        if (const eng::Transform* t = _targetTransform.Get()) _targetPosition = t->LocalPosition();
}

float HintTransformRule::DeltaAngle(float a, float b) {
    // Wrapping both first keeps the difference in (-360, 360), whatever the turns made before.
    float d = Wrap(b) - Wrap(a);
    // Takes the short way round: from 350 to 10 the raw difference is -340, which becomes 20.
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return std::fabs(d);
}

bool HintTransformRule::IsSatisfied() const {
    const eng::Transform* t = _targetTransform.Get();
    // A missing target fails NotEqual as well, so an object that is gone does not count as moved
    // away.
    if (_enablePositionCheck)
        return t && Compare(_positionCheckMode, DistanceXY(t->LocalPosition(), _targetPosition),
                            _deltaPositionRadius);
    if (_checkScale) return t && DistanceXY(t->LocalScale(), _targetScale) <= _deltaScale;
    if (_checkRotation)
        return t && Compare(_rotationCheckMode, DeltaAngle(t->Rotation(), _targetAngle), _deltaAngle);
    return false;
}

} // namespace vr
