/*
 * Answers from a live animator whether a hint's step still applies, comparing state names each
 * time it is asked.
 */
#include "game/help/HintAnimatorRule.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"

namespace vr {

void HintAnimatorRule::Register(eng::Registry& r) {
    r.Add<HintAnimatorRule>("HintAnimatorRule")
        .Base<HintRule>()
        .Field("_targetAnimator", &HintAnimatorRule::_targetAnimator)
        .Field("_checkCurrentState", &HintAnimatorRule::_checkCurrentState)
        .Field("_currentStateName", &HintAnimatorRule::_currentStateName);
}

bool HintAnimatorRule::IsSatisfied() const {
    const eng::Animator* animator = _targetAnimator.Get();
    // With the check switched off or no animator the rule fails, which keeps its hint unavailable.
    return _checkCurrentState && animator && animator->CurrentStateName(0) == _currentStateName;
}

} // namespace vr
