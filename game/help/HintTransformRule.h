#pragma once
#include "engine/core/Math.h"
#include "game/help/HintRule.h"

namespace vr {

/// Holds while an object sits (or no longer sits) at a place, has a scale, or is turned (or no longer
/// turned) to an angle; the first switched-on check decides, in that order.
///
/// Without a custom place the reference is where the object was at creation, so a NotEqual position check
/// holds once the object has been moved away, and an Equal one while it is still there.
class HintTransformRule : public HintRule {
public:
    enum class CheckMode { Equal = 0, NotEqual = 1 };

    eng::Ref<eng::Transform> _targetTransform;
    bool _enablePositionCheck = false;
    CheckMode _positionCheckMode = CheckMode::Equal;
    float _deltaPositionRadius = 0.1f;
    bool _useCustomTargetPosition = false;
    eng::Vec3 _targetPosition;
    bool _checkScale = false;
    float _deltaScale = 0.1f;
    eng::Vec3 _targetScale{1, 1, 1};
    bool _checkRotation = false;
    CheckMode _rotationCheckMode = CheckMode::Equal;
    float _deltaAngle = 10;
    float _targetAngle = 0;

    static void Register(eng::Registry& r);

    void Awake() override;
    bool IsSatisfied() const override;
    /// The unsigned shortest difference between two angles in degrees, in [0, 180].
    static float DeltaAngle(float a, float b);
};

} // namespace vr
