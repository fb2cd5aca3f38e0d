#pragma once
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace vr {

/// Checks every scene and room template the game ships and reports each problem with file, object and field.
class Linter {
public:
    explicit Linter(eng::Engine& engine) : _engine(engine) {}
    /// Checks everything; returns the problems found (empty: all is well).
    std::vector<std::string> Run();
    /// Asset paths of every template under the asset folders' scenes/ and rooms/.
    std::vector<std::string> Templates() const;
    /// How many templates the last Run checked.
    size_t Checked() const { return _checked; }
    /// What the last Run found that may stand while the content is unfinished: rooms a pack lists that do
    /// not exist yet. `--lint --strict` counts these as problems.
    const std::vector<std::string>& Warnings() const { return _warnings; }

private:
    eng::Engine& _engine;
    size_t _checked = 0;
    std::vector<std::string> _warnings;
};

} // namespace vr
