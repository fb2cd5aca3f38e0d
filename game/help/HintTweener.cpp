/*
 * Plays a pointer's motions in two ways that share one transform. The slide, pulse and turn are
 * computed in each late update from a timer and the values captured at creation. The shake, tilt
 * and hold are endless tween sequences, built on enabling and killed on disabling. Capture has to
 * come before enabling, because the sequences and the reset on disabling both rely on the captured
 * turn and scale.
 */
#include "game/help/HintTweener.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

namespace vr {

namespace {
/// Advances a looping timer by `dt`; it starts again from 0 once it reaches `duration`.
float Advance(float timer, float dt, float duration) {
    // The excess is dropped: at 0.95 with a step of 0.1 and a duration of 1, the timer goes to 0,
    // not 0.05. Progress over a positive duration therefore stays below 1.
    timer += dt;
    return timer >= duration ? 0.0f : timer;
}

float Progress(float timer, float duration) {
    // A zero duration holds the curve at its end instead of dividing by zero.
    return duration > 0 ? timer / duration : 1.0f;
}
} // namespace

void HintTweener::Register(eng::Registry& r) {
    r.Add<HintTweener>("HintTweener")
        .Field("_enableMoveTween", &HintTweener::_enableMoveTween)
        .Field("_deltaPosition", &HintTweener::_deltaPosition)
        .Field("_moveDuration", &HintTweener::_moveDuration)
        .Field("_moveEase", &HintTweener::_moveEase)
        .Field("_enableScaleTween", &HintTweener::_enableScaleTween)
        .Field("_deltaScale", &HintTweener::_deltaScale)
        .Field("_scaleDuration", &HintTweener::_scaleDuration)
        .Field("_scaleEase", &HintTweener::_scaleEase)
        .Field("_enableRotateTween", &HintTweener::_enableRotateTween)
        .Field("_rotateDuration", &HintTweener::_rotateDuration)
        .Field("_rotateEase", &HintTweener::_rotateEase)
        .Field("_enableShake", &HintTweener::_enableShake)
        .Field("_shakeCooldownDuration", &HintTweener::_shakeCooldownDuration)
        .Field("_enableTiltLeft", &HintTweener::_enableTiltLeft)
        .Field("_enableTiltRight", &HintTweener::_enableTiltRight)
        .Field("_enableHold", &HintTweener::_enableHold)
        .Field("_holdDuration", &HintTweener::_holdDuration);
}

void HintTweener::Awake() {
    const eng::Transform& t = GetTransform();
    _startPosition = t.LocalPosition();
    _endPosition = _startPosition + _deltaPosition;
    _startScale = t.LocalScale();
    // The delta is added, not multiplied: a scale of 1 with a delta of 0.2 pulses towards 1.2.
    _endScale = _startScale + _deltaScale;
    _startRotation = t.LocalRotation();
    _moveTimer = 0;
    _scaleTimer = 0;
}

void HintTweener::OnEnable() {
    StartLoops();
}

void HintTweener::OnDisable() {
    // Only this pointer's loops: every other tween of the room plays on.
    eng::tw::Kill(this);
    eng::Transform& t = GetTransform();
    // A killed loop leaves the pointer wherever it was in its motion, so its own turn, and below
    // its scale, are put back for the next show.
    if (_enableShake || _enableTiltLeft || _enableTiltRight) t.SetLocalRotation(_startRotation);
    if (_enableHold) t.SetLocalScale(_startScale);
}

void HintTweener::StartLoops() {
    eng::Transform& t = GetTransform();
    const float rest = _startRotation;
    // The callbacks check this reference before use, so they skip a transform that no longer
    // exists.
    eng::Ref<eng::Transform> self(&t);
    if (_enableShake) {
        // SetTarget ties the sequence to this component, which is how OnDisable finds it to kill;
        // a loop added here needs the same.
        eng::Sequence s = eng::Sequence::Create();
        // A wiggle is two sides of 0.1 s, so ten take 2 s; the default cool-down of 1 s makes a 3
        // s loop.
        for (int i = 0; i < SHAKE_WIGGLES; ++i)
            s.Append(eng::tw::LocalRotate(t, rest - SHAKE_ANGLE, SHAKE_STEP))
                .Append(eng::tw::LocalRotate(t, rest + SHAKE_ANGLE, SHAKE_STEP));
        // Still for the whole cool-down.
        s.AppendCallback([self, rest] {
             // The last wiggle ends at rest + SHAKE_ANGLE, so the pointer would stay tilted
             // through the pause without this.
             if (auto* tr = self.Get()) tr->SetLocalRotation(rest);
         })
            .AppendInterval(_shakeCooldownDuration)
            .SetLoops(-1)
            .SetTarget(this);
    }
    // One round lasts 1.25 s: 1 s out to the angle and 0.25 s back.
    auto tilt = [&](float angle) {
        eng::Sequence::Create()
            .Append(eng::tw::LocalRotate(t, rest + angle, TILT_TIME))
            .Append(eng::tw::LocalRotate(t, rest, TILT_REST))
            .SetLoops(-1)
            .SetTarget(this);
    };
    if (_enableTiltLeft) tilt(TILT_ANGLE);
    if (_enableTiltRight) tilt(-TILT_ANGLE);
    if (_enableHold) {
        const eng::Vec3 up = _startScale, down = _startScale * HOLD_SCALE;
        // The hold duration includes the press. The default 2 s gives 0.25 s of rest, 1 s of press
        // and 1 s held; with 0.5 s the held part is 0, yet the press still takes its full 1 s.
        eng::Sequence::Create()
            .AppendCallback([self, up] {
                // Each round starts by snapping back to full scale, as nothing eases the pointer
                // up after the hold.
                if (auto* tr = self.Get()) tr->SetLocalScale(up);
            })
            .AppendInterval(HOLD_REST)
            .Append(eng::tw::Scale(t, down, HOLD_PRESS_TIME))
            .AppendInterval(std::max(0.0f, _holdDuration - HOLD_PRESS_TIME))
            .SetLoops(-1)
            .SetTarget(this);
    }
}

void HintTweener::LateUpdate() {
    const float dt = eng::Engine::Get().GetClock().DeltaTime();
    eng::Transform& t = GetTransform();
    if (_enableMoveTween) {
        _moveTimer = Advance(_moveTimer, dt, _moveDuration);
        float k = _moveEase.Evaluate(Progress(_moveTimer, _moveDuration));
        // Computed from the fixed ends, so no error builds up over the frames. LinearReverse runs
        // from the end back to the start.
        t.SetLocalPosition(_startPosition + (_endPosition - _startPosition) * k);
    }
    if (_enableScaleTween) {
        _scaleTimer = Advance(_scaleTimer, dt, _scaleDuration);
        float k = _scaleEase.Evaluate(Progress(_scaleTimer, _scaleDuration));
        t.SetLocalScale(_startScale + (_endScale - _startScale) * k);
    }
    if (_enableRotateTween) {
        _rotateTimer = Advance(_rotateTimer, dt, _rotateDuration);
        // A linear curve at progress 0.25 gives 90 degrees. A curve ending at 1 completes the
        // circle, so the restart from 0 shows no jump in angle.
        _rotationAngle = 360.0f * _rotateEase.Evaluate(Progress(_rotateTimer, _rotateDuration));
        t.SetLocalRotation(_startRotation + _rotationAngle);
    }
}

} // namespace vr
