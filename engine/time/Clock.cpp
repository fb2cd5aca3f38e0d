#include "engine/time/Clock.h"

#include <algorithm>

namespace eng {

Clock::Clock(Mode mode, double step) : _mode(mode), _step(step) {
    _start = _last = std::chrono::steady_clock::now();
}

void Clock::Tick() {
    if (_mode == Mode::Manual) {
        _delta = _step;
    } else {
        auto now = std::chrono::steady_clock::now();
        // A long stall (a breakpoint, a dragged window) must not make the game jump ahead.
        _delta = std::min(std::chrono::duration<double>(now - _last).count(), 0.1);
        _last = now;
    }
    _unscaled += _delta;
    _time += _delta * _timeScale;
    ++_frames;
}

double Clock::RealTimeSinceStartup() const {
    if (_mode == Mode::Manual) return _unscaled;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

} // namespace eng
