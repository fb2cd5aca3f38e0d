#pragma once
#include "engine/core/Component.h"
#include "engine/data/CallbackList.h"

#include <vector>

namespace eng {
class Registry;
}

namespace vr {

class HintRule;

/// One step of a room's solution in its hint layer: whatever the step shows (a pointer, a highlight, masks
/// that leave only the right spot touchable) and the rules, on the same object, that say when the step is the
/// right advice. Hidden from the start; shown on request while every rule holds; it hides itself as soon as
/// one stops holding, which is how it notices the step has been done.
class Hint : public eng::Component {
public:
    /// Called each time the hint is shown.
    eng::CallbackList _onHintShown;
    /// The rules of the hint's own object, in component order (collected at creation).
    std::vector<eng::Ref<HintRule>> _rules;

    static void Register(eng::Registry& r);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// Shows the hint: activates its object, then calls `_onHintShown`.
    void Show();
    /// Whether the hint's own object is active.
    bool Visible() const;
    /// Whether every rule holds (a hint without rules always is); the rules are asked in order up to the
    /// first that does not hold.
    bool Available() const;

private:
    void CollectRules();
    bool _collected = false;
};

} // namespace vr
