#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <functional>
#include <memory>

namespace eng::detail {

class SequenceCore;

/// The state of one tween, shared by its handles, the manager and a parent sequence.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease::Type ease = Ease::Unset;
    float overshoot = Ease::kOvershoot;
    float period = 0;
    EaseFunction customEase;
    bool relative = false;
    bool unscaled = false;
    bool from = false;
    bool hasTarget = false;
    const Object* target = nullptr;
    std::weak_ptr<void> targetAlive;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    double position = 0; // seconds since it began, delay included
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    int completedLoops = 0;
    SequenceCore* parent = nullptr;

    /// Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    bool TargetDead() const { return hasTarget && targetAlive.expired(); }
    bool Alive() const { return !killed && !TargetDead(); }
    float EaseValue(float t) const;

    /// Moves to `pos` seconds from the beginning, writing values and firing callbacks (none when silent).
    void Goto(double pos, bool silent = false);
    /// Jumps to the end (the end of the current loop when endless), firing the completion callbacks.
    void GotoEnd();
    /// Stops it for good; `complete` first jumps to the end. Fires OnKill.
    void Kill(bool complete = false);
    /// Stops it without any callback (its target has gone).
    void KillSilently();
    /// Back to the beginning, as if never started, keeping its captured start values.
    virtual void Rewind();

protected:
    /// Captures start values the first time it starts (after its delay).
    virtual void Setup() {}
    /// Shows loop `loop` at raw progress `t` in [0, 1].
    virtual void Render(int loop, float t);
    /// Writes the value at eased progress `e`; `loop` counts completed loops for incremental tweens.
    virtual void Apply(float /*e*/, int /*loop*/) {}
    virtual void OnKilled(bool /*silently*/) {}
    /// True while the current Goto fires no callbacks (rewinds).
    bool _silent = false;
    /// True while jumping to the end, so a callback asking for the end again does nothing.
    bool _ending = false;

private:
    bool Fire(const std::function<void()>& fn, bool silent);
};

/// Component-wise arithmetic the value tweens need for every tweenable type.
template <class V> V Add(V a, V b) {
    return a + b;
}
template <class V> V Sub(V a, V b) {
    return a - b;
}
template <class V> V Mul(V a, float s) {
    return a * s;
}
template <> inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <> inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
template <> inline Color Mul(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

/// A tween of one value read and written through a getter and a setter.
template <class V> class ValueTween : public TweenCore {
public:
    std::function<V()> getter;
    std::function<void(V)> setter;
    V given{};
    V start{}, end{};
    /// Adjusts the captured start/end (shortest-way rotations).
    std::function<void(V& start, V& end)> adjust;

protected:
    void Setup() override {
        V current = getter ? getter() : V{};
        V other = relative ? Add(current, given) : given;
        if (from) {
            start = other;
            end = current;
        } else {
            start = current;
            end = other;
        }
        if (adjust) adjust(start, end);
    }
    void Apply(float e, int loop) override {
        V v = Add(start, Mul(Sub(end, start), e));
        if (loop > 0) v = Add(v, Mul(Sub(end, start), float(loop)));
        if (setter) setter(v);
    }
};

/// A tween that writes the start value plus an offset computed from progress (punches, shakes, paths).
template <class V> class OffsetTween : public TweenCore {
public:
    std::function<V()> getter;
    std::function<void(V)> setter;
    /// Builds the offset function from the captured start value when the tween starts.
    std::function<std::function<V(float)>(V start, V& loopStep)> makeOffset;
    V start{};
    V loopStep{}; // added once per completed loop for incremental loops

protected:
    void Setup() override {
        start = getter ? getter() : V{};
        if (makeOffset) _offset = makeOffset(start, loopStep);
    }
    void Apply(float e, int loop) override {
        V v = _offset ? Add(start, _offset(e)) : start;
        if (loop > 0) v = Add(v, Mul(loopStep, float(loop)));
        if (setter) setter(v);
    }

private:
    std::function<V(float)> _offset;
};

} // namespace eng::detail
