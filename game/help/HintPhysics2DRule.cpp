/*
 * Compares one collider's enabled flag with the required value whenever it is asked.
 */
#include "game/help/HintPhysics2DRule.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"

namespace vr {

void HintPhysics2DRule::Register(eng::Registry& r) {
    r.Add<HintPhysics2DRule>("HintPhysics2DRule")
        .Base<HintRule>()
        .Field("_targetCollider2D", &HintPhysics2DRule::_targetCollider2D)
        .Field("_checkCollider2DEnable", &HintPhysics2DRule::_checkCollider2DEnable)
        .Field("_requiredCollider2DState", &HintPhysics2DRule::_requiredCollider2DState);
}

bool HintPhysics2DRule::IsSatisfied() const {
    const eng::Collider2D* collider = _targetCollider2D.Get();
    // A missing collider fails the rule even when "off" is required, so it does not pass for one
    // that is switched off.
    return _checkCollider2DEnable && collider && collider->Enabled() == _requiredCollider2DState;
}

} // namespace vr
