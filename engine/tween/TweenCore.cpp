/*
 * Turns a time position into a loop number and progress, writes the value through Render and
 * Apply, and fires callbacks. Goto does the work; GotoEnd and Kill build on it. Callbacks may kill
 * the tween, so `killed` is checked again after they run.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace eng::detail {

namespace {
constexpr double kTweenEpsilon = 1e-6;
}

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return double(delay) + double(duration) * std::max(loops, 1);
}

float TweenCore::EaseValue(float t) const {
    if (customEase) return customEase(t);
    return Ease::Evaluate(ease, t, overshoot, period);
}

bool TweenCore::Fire(const std::function<void()>& fn, bool silent) {
    if (fn && !silent) fn();
    return !killed;
}

void TweenCore::Goto(double pos, bool silent) {
    if (killed || TargetDead()) return;
    const double full = FullDuration();
    const int loopCount = std::max(loops, 1);
    if (pos >= full - kTweenEpsilon) pos = full;
    if (pos < 0) pos = 0;
    position = pos;
    if (!started) {
        // While the delay runs, only the position is stored.
        if (pos < delay - kTweenEpsilon && pos < full) return;
        started = true;
        Setup();
        if (!Fire(onStart, silent)) return;
    }
    const bool atEnd = pos >= full;
    const double u = std::max(0.0, pos - delay);
    int loop = 0;
    float t = 1;
    if (duration > 0) {
        // With delay 1, duration 2 and 3 loops, position 6 gives u = 5, loop 2 and t = 0.5. The
        // epsilon can round up into the next loop, leaving `local` slightly negative, hence the
        // clamp.
        double n = std::floor(u / duration + kTweenEpsilon);
        loop = int(std::min(n, double(std::numeric_limits<int>::max() / 2)));
        double local = u - double(loop) * duration;
        if (local < 0) local = 0;
        // The exact end would count as loop 3 at t = 0; it is shown as loop 2 at t = 1.
        if (loops >= 0 && loop >= loopCount) {
            loop = loopCount - 1;
            local = duration;
        }
        t = float(std::min(1.0, local / duration));
    } else if (loops >= 0) {
        loop = loopCount - 1;
    }
    _silent = silent;
    Render(loop, t);
    _silent = false;
    if (!Fire(onUpdate, silent)) return;
    const int done = atEnd ? loopCount : loop;
    // A long step fires onStepComplete once per loop passed.
    while (completedLoops < done) {
        ++completedLoops;
        if (!Fire(onStepComplete, silent)) return;
    }
    if (atEnd && !completed) {
        completed = true;
        Fire(onComplete, silent);
    }
}

void TweenCore::Render(int loop, float t) {
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(EaseValue(backward ? 1 - t : t), loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::GotoEnd() {
    if (killed || completed || _ending) return;
    _ending = true;
    // An endless tween becomes finite for good: after 3 finished loops it ends at the fourth.
    if (loops < 0) loops = completedLoops + 1;
    Goto(FullDuration());
    _ending = false;
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete && !TargetDead()) GotoEnd();
    if (killed) return;
    // Set before the callbacks, so a Kill from inside them returns at once.
    killed = true;
    OnKilled(false);
    if (onKill) onKill();
}

void TweenCore::KillSilently() {
    if (killed) return;
    killed = true;
    OnKilled(true);
}

void TweenCore::Rewind() {
    position = 0;
    completed = false;
    completedLoops = 0;
}

} // namespace eng::detail
