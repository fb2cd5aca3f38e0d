#pragma once
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineState.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace eng {

/// What a routine can `co_await`: resumed on a later frame once `ready` holds. Waits on a condition
/// that already holds go on at once; waits on time or frames always give up at least one frame.
class WaitAwaiter {
public:
    WaitAwaiter(std::function<bool()> ready, bool checkAtOnce)
        : _ready(std::move(ready)), _atOnce(checkAtOnce) {}
    bool await_ready() const { return _atOnce && _ready && _ready(); }
    void await_suspend(Routine::Handle h) { detail::Park(h, std::move(_ready)); }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _ready;
    bool _atOnce;
};

/// Waits `seconds` of game time (scaled by the clock's time scale).
WaitAwaiter WaitSeconds(float seconds);
/// Waits `seconds` of real time, ignoring the time scale.
WaitAwaiter WaitRealSeconds(float seconds);
/// Waits until the next frame.
WaitAwaiter NextFrame();
/// Waits until `predicate` holds (checked once per frame).
WaitAwaiter WaitUntil(std::function<bool()> predicate);
/// Waits as long as `predicate` holds.
WaitAwaiter WaitWhile(std::function<bool()> predicate);
/// Waits until the tween has completed or been killed.
WaitAwaiter WaitForTween(Tween tween);
/// Waits until `done` says so: loads, web requests and other work finished elsewhere.
WaitAwaiter WaitFor(std::function<bool()> done);

} // namespace eng
