#pragma once
#include <cstdio>
#include <string>

namespace eng {
class Engine;
}

namespace vr {

/// Writes the scene's state after every script line (each live object's path, world position, rotation and
/// scale), so two runs of one script can be compared line by line.
class TraceWriter {
public:
    ~TraceWriter();
    /// Opens `path` for writing; false (with `error`) if it cannot.
    bool Open(const std::string& path, std::string& error);
    /// Appends the state of `engine`'s scene after script line `line`.
    void Write(eng::Engine& engine, int line);

private:
    std::FILE* _file = nullptr;
};

} // namespace vr
