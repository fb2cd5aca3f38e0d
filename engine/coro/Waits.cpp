/*
 * Builds the awaiters that routines suspend on. Time and frame waits pass false, so they give up
 * at least one frame; condition waits pass true and skip suspending when already met.
 */
#include "engine/coro/Waits.h"

#include "engine/app/Engine.h"

namespace eng {

WaitAwaiter WaitSeconds(float seconds) {
    Clock& clock = Engine::Get().GetClock();
    const double until = clock.Time() + double(seconds);
    // A 0.5 second wait begun at 2.0 ends on the first later frame whose time reaches 2.5, less
    // the small tolerance.
    return WaitAwaiter([&clock, until] { return clock.Time() >= until - 1e-6; }, false);
}

WaitAwaiter WaitRealSeconds(float seconds) {
    Clock& clock = Engine::Get().GetClock();
    const double until = clock.RealTimeSinceStartup() + double(seconds);
    return WaitAwaiter([&clock, until] { return clock.RealTimeSinceStartup() >= until - 1e-6; }, false);
}

WaitAwaiter NextFrame() {
    return WaitAwaiter(nullptr, false);
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return WaitAwaiter(std::move(predicate), true);
}

WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitAwaiter([p = std::move(predicate)] { return !p(); }, true);
}

WaitAwaiter WaitForTween(Tween tween) {
    return WaitAwaiter([tween] { return !tween.IsActive(); }, true);
}

WaitAwaiter WaitFor(std::function<bool()> done) {
    return WaitAwaiter(std::move(done), true);
}

} // namespace eng
