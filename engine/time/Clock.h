#pragma once
#include <chrono>
#include <cstdint>

namespace eng {

/// The game's time source: real time on the desktop, a manual 1/60 s step for tests and headless runs.
class Clock {
public:
    enum class Mode { Real, Manual };
    explicit Clock(Mode mode = Mode::Manual, double step = 1.0 / 60.0);

    /// Advances to the next frame.
    void Tick();
    /// Seconds the last frame took (scaled by TimeScale).
    float DeltaTime() const { return float(_delta * _timeScale); }
    /// Seconds the last frame took, ignoring TimeScale.
    float UnscaledDeltaTime() const { return float(_delta); }
    /// Game seconds since start (scaled).
    double Time() const { return _time; }
    /// Seconds since start, ignoring TimeScale (on the manual clock: frames × step).
    double RealTimeSinceStartup() const;
    uint64_t FrameCount() const { return _frames; }
    float TimeScale() const { return float(_timeScale); }
    void SetTimeScale(float s) { _timeScale = s; }
    Mode GetMode() const { return _mode; }
    /// Manual clock only: moves the time since start on by `seconds` at once, with no frames in between (a
    /// test that waits out minutes of play); frame times and game time are untouched.
    void SkipRealTime(double seconds) {
        if (_mode == Mode::Manual) _unscaled += seconds;
    }
    double Step() const { return _step; }

private:
    Mode _mode;
    double _step;
    double _delta = 0;
    double _time = 0;
    double _unscaled = 0;
    double _timeScale = 1;
    uint64_t _frames = 0;
    std::chrono::steady_clock::time_point _start, _last;
};

} // namespace eng
