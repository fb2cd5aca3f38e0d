#pragma once
#include "engine/core/Component.h"

namespace eng {

class Registry;

/// Fades, locks or lets taps through a whole subtree of the user interface.
///
/// Alpha multiplies down the tree; a group that ignores its parents starts afresh.
class CanvasGroup : public Component {
public:
    /// What the groups above an object add up to.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static void Register(Registry& r);
    /// The combined state of every enabled group on `go` and above it.
    static State Resolve(const GameObject& go);
    /// This group's contribution on top of its parents' state.
    State Combine(const State& parent) const;

    /// Opacity of the group, 0..1; animated by tweens.
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }
    bool Interactable() const { return _interactable; }
    /// Lets the buttons under the group react (true) or not.
    void SetInteractable(bool v) { _interactable = v; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    /// Whether graphics under the group can be hit by the pointer.
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace eng
