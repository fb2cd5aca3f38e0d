/*
 * Passes control between nested routines by symmetric transfer, keeping the shared state's leaf on
 * the innermost one so that the right frame is resumed.
 */
#include "engine/coro/Routine.h"

#include "engine/coro/RoutineState.h"

namespace eng {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    // With no continuation, the no-op handle returns control to whoever called resume.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = _h.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = _h;
    return _h;
}

void Routine::await_resume() const {
    if (_h && _h.promise().error) std::rethrow_exception(_h.promise().error);
}

} // namespace eng
