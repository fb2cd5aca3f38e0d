#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class EffectStep;

/// The kinds of step an effect sequence reads, by the name data gives in "kind"; the game may add its own.
class EffectStepKinds {
public:
    using Factory = std::function<std::shared_ptr<EffectStep>()>;

    /// Adds a kind; a name already taken keeps its first factory.
    static void Add(const std::string& kind, Factory factory);
    /// A new step of the kind, or null for an unknown name.
    static std::shared_ptr<EffectStep> Create(const std::string& kind);
    /// Every kind's name, in the order they were added.
    static std::vector<std::string> Names();
    /// Adds the engine's own kinds (sound, move, rotate, scale, punch, shake, fade, color, animator,
    /// activate, deactivate, callbacks, wait, position).
    static void AddEngineKinds();
};

} // namespace eng
