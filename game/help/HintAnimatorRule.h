#pragma once
#include "game/help/HintRule.h"

#include <string>

namespace eng {
class Animator;
}

namespace vr {

/// Holds while an animator's first layer is in the named state.
class HintAnimatorRule : public HintRule {
public:
    eng::Ref<eng::Animator> _targetAnimator;
    bool _checkCurrentState = false;
    std::string _currentStateName;

    static void Register(eng::Registry& r);

    bool IsSatisfied() const override;
};

} // namespace vr
