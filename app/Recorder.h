#pragma once
#include <cstdint>
#include <fstream>
#include <string>

namespace eng {
class Engine;
}

namespace vr {

/// Writes a session's raw input as a script that `--script` replays frame for frame.
class Recorder {
public:
    /// Starts recording the engine's input into `path`; false with `error` when the file cannot be written.
    bool Start(eng::Engine& engine, const std::string& path, uint64_t seed, std::string& error);
    /// Ends the script (one more frame so the last reading is played) and stops listening.
    void Stop();
    ~Recorder() { Stop(); }

private:
    eng::Engine* _engine = nullptr;
    std::ofstream _out;
    uint64_t _lastFrame = 0;
};

} // namespace vr
