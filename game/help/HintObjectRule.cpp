/*
 * Compares one object's active flag with the required value whenever it is asked.
 */
#include "game/help/HintObjectRule.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace vr {

void HintObjectRule::Register(eng::Registry& r) {
    r.Add<HintObjectRule>("HintObjectRule")
        .Base<HintRule>()
        .Field("_targetObject", &HintObjectRule::_targetObject)
        .Field("_checkActiveState", &HintObjectRule::_checkActiveState)
        .Field("_requiredActiveState", &HintObjectRule::_requiredActiveState);
}

bool HintObjectRule::IsSatisfied() const {
    const eng::GameObject* target = _targetObject.Get();
    // Parents are not consulted, and a missing target fails the rule even when the required state
    // is inactive.
    return _checkActiveState && target && target->ActiveSelf() == _requiredActiveState;
}

} // namespace vr
