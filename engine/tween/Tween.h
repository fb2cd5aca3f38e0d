#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTypes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace eng {

/// The chained settings and controls shared by tween and sequence handles. A handle is weak: once the
/// tween is killed or has completed, every call on it does nothing and IsActive() is false.
template <class Self> class TweenHandle {
public:
    Self& SetEase(Ease::Type ease, float overshoot = Ease::kOvershoot, float period = 0) {
        return Set([&](auto& c) {
            c.ease = ease;
            c.overshoot = overshoot;
            c.period = period;
            c.customEase = nullptr;
        });
    }
    Self& SetEase(EaseFunction ease) {
        return Set([&](auto& c) { c.customEase = std::move(ease); });
    }
    Self& SetEase(const AnimationCurve& curve) { return SetEase(curve.AsEase()); }
    /// Waits this long before starting (and before capturing its start value).
    Self& SetDelay(float seconds) {
        return Set([&](auto& c) { c.delay = std::max(0.0f, seconds); });
    }
    /// Plays `loops` times (-1: endless) in the given way.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](auto& c) {
            c.loops = loops < 0 ? -1 : std::max(loops, 1);
            c.loopType = type;
        });
    }
    /// Treats the end value as an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Set([&](auto& c) { c.relative = relative; });
    }
    /// Plays from the given value to the current one instead.
    Self& From(bool from = true) {
        return Set([&](auto& c) { c.from = from; });
    }
    /// Runs on unscaled time (ignores the clock's time scale) when true.
    Self& SetUpdate(bool unscaled) {
        return Set([&](auto& c) { c.unscaled = unscaled; });
    }
    /// Ties the tween to an object: it dies silently with it, and Kill/Complete by target reach it.
    Self& SetTarget(const Object* target) {
        return Set([&](auto& c) {
            c.hasTarget = target != nullptr;
            c.target = target;
            c.targetAlive = target ? target->AliveToken() : std::weak_ptr<void>();
        });
    }
    Self& OnStart(std::function<void()> fn) {
        return Set([&](auto& c) { c.onStart = std::move(fn); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Set([&](auto& c) { c.onUpdate = std::move(fn); });
    }
    Self& OnStepComplete(std::function<void()> fn) {
        return Set([&](auto& c) { c.onStepComplete = std::move(fn); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Set([&](auto& c) { c.onComplete = std::move(fn); });
    }
    Self& OnKill(std::function<void()> fn) {
        return Set([&](auto& c) { c.onKill = std::move(fn); });
    }

    /// Stops it for good; with `complete` it first jumps to its end and fires its completion.
    void Kill(bool complete = false) {
        if (auto c = _core.lock()) c->Kill(complete);
    }
    /// Jumps to the end (the end of this loop when endless), fires its completion and kills it.
    void Complete() {
        if (auto c = _core.lock()) {
            c->GotoEnd();
            c->Kill();
        }
    }
    /// Back to the start values and playing again from the beginning.
    void Restart() {
        if (auto c = _core.lock(); c && c->Alive()) {
            if (c->started) c->Goto(0, true);
            c->Rewind();
            c->playing = true;
        }
    }
    Self& Pause() {
        return Set([](auto& c) { c.playing = false; });
    }
    Self& Play() {
        return Set([](auto& c) { c.playing = true; });
    }
    /// Not yet killed and its target (if any) still exists.
    bool IsActive() const {
        auto c = _core.lock();
        return c && c->Alive();
    }
    bool IsPlaying() const {
        auto c = _core.lock();
        return c && c->Alive() && c->playing && !c->completed;
    }
    bool IsComplete() const {
        auto c = _core.lock();
        return c && c->completed;
    }
    /// Length of one loop, or of all loops (infinite when endless); the delay is not counted.
    float Duration(bool includeLoops = true) const {
        auto c = _core.lock();
        if (!c) return 0;
        return includeLoops ? float(c->FullDuration() - c->delay) : c->duration;
    }
    /// Time played after the delay, over all loops or within the current one.
    float Elapsed(bool includeLoops = true) const {
        auto c = _core.lock();
        if (!c) return 0;
        double e = std::max(0.0, c->position - c->delay);
        if (includeLoops || c->duration <= 0) return float(e);
        return c->completed ? c->duration : float(std::fmod(e, double(c->duration)));
    }
    int CompletedLoops() const {
        auto c = _core.lock();
        return c ? c->completedLoops : 0;
    }
    explicit operator bool() const { return IsActive(); }
    std::shared_ptr<detail::TweenCore> Core() const { return _core.lock(); }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
    template <class F> Self& Set(F&& f) {
        if (auto c = _core.lock(); c && !c->killed) f(*c);
        return static_cast<Self&>(*this);
    }
    std::weak_ptr<detail::TweenCore> _core;
};

/// A handle to one playing tween; create tweens with the static functions here or the shortcuts in `tw`.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

    /// Tweens a value read by `getter` and written by `setter` to `end` over `duration` seconds.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    /// Tweens a number from `from` to `to`, handing each value to `onUpdate`.
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onUpdate);
    /// Calls `fn` after `seconds` (as its completion); `ignoreTimeScale` waits real seconds.
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);
    /// Starts playing a tween built by hand (shortcuts use this).
    static Tween Start(std::shared_ptr<detail::TweenCore> core);
};

} // namespace eng
