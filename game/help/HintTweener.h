#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/help/HintCurve.h"

namespace eng {
class Registry;
}

namespace vr {

/// Animates a hint's pointer, arrow or highlight while its hint shows: a slide from its place by a delta
/// (a drag), a pulse of its scale, a full turn, a shake, a tilt to the left or right, or a press held for a
/// while. The slide, pulse and turn run on timers that carry on across shows; the others are loops that start
/// each time the hint shows and stop when it hides. Turns and scales are relative to the pointer's own.
class HintTweener : public eng::Component {
public:
    /// One tilt of the tilt loops, in degrees, and its length.
    static constexpr float TILT_ANGLE = 30;
    static constexpr float TILT_TIME = 1;
    static constexpr float TILT_REST = 0.25f;
    /// The shake: this many wiggles of SHAKE_ANGLE each way, SHAKE_STEP seconds a side.
    static constexpr int SHAKE_WIGGLES = 10;
    static constexpr float SHAKE_ANGLE = 10;
    static constexpr float SHAKE_STEP = 0.1f;
    /// The hold: the pointer rests, then presses down to HOLD_SCALE over HOLD_PRESS_TIME.
    static constexpr float HOLD_REST = 0.25f;
    static constexpr float HOLD_PRESS_TIME = 1;
    static constexpr float HOLD_SCALE = 0.7f;

    bool _enableMoveTween = false;
    eng::Vec3 _deltaPosition;
    float _moveDuration = 1;
    HintCurve _moveEase;
    bool _enableScaleTween = false;
    eng::Vec3 _deltaScale;
    float _scaleDuration = 1;
    HintCurve _scaleEase;
    bool _enableRotateTween = false;
    float _rotateDuration = 1;
    HintCurve _rotateEase;
    bool _enableShake = false;
    float _shakeCooldownDuration = 1;
    bool _enableTiltLeft = false;
    bool _enableTiltRight = false;
    bool _enableHold = false;
    float _holdDuration = 2;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Where the slide starts and ends, in the pointer's parent space.
    eng::Vec3 StartPosition() const { return _startPosition; }
    eng::Vec3 EndPosition() const { return _endPosition; }

private:
    void StartLoops();

    eng::Vec3 _startPosition, _endPosition;
    eng::Vec3 _startScale, _endScale;
    float _startRotation = 0;
    float _rotationAngle = 0;
    float _moveTimer = 0, _scaleTimer = 0, _rotateTimer = 0;
};

} // namespace vr
