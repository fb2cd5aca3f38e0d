#pragma once
#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace eng {
class Registry;
}

namespace vr {

class HintsController;
class HintMask;

/// The scene-wide hints service: knows the current room's hints controller and the masks of the hints on
/// screen. Found in the scene, or created on first use.
class HintsManager : public eng::Component {
public:
    /// Initial room for the masks of the hints on screen.
    static constexpr size_t MASKS_CAPACITY = 16;

    static void Register(eng::Registry& r);
    /// The manager created first; found in the scene or created there when there is none yet (null without a
    /// running engine).
    static HintsManager* Instance();
    /// The manager if one lives, without creating one.
    static HintsManager* Find();

    void Awake() override;
    void OnDestroy() override;

    HintsController* GetHintsController() const { return _hintsController.Get(); }
    int HintMasksCount() const { return int(_hintsMasks.size()); }
    /// A controller is registered and has a step to show.
    bool HasHint() const;
    /// Asks the registered controller to show its next step; nothing without one.
    void ShowHint();

    void RegisterHintsController(HintsController* controller);
    /// Clears the registered controller, whichever it is.
    void UnregisterHintsController(HintsController* controller);
    void RegisterHintMask(HintMask* mask);
    void UnregisterHintMask(HintMask* mask);
    /// The first registered mask, in the order they were enabled, for which `predicate` holds, or null.
    HintMask* FindHintMask(const std::function<bool(const HintMask&)>& predicate) const;

private:
    eng::Ref<HintsController> _hintsController;
    std::vector<eng::Ref<HintMask>> _hintsMasks;
};

} // namespace vr
