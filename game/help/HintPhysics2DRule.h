#pragma once
#include "game/help/HintRule.h"

namespace eng {
class Collider2D;
}

namespace vr {

/// Holds while a 2D collider is switched on (or off, as required).
class HintPhysics2DRule : public HintRule {
public:
    eng::Ref<eng::Collider2D> _targetCollider2D;
    bool _checkCollider2DEnable = false;
    bool _requiredCollider2DState = false;

    static void Register(eng::Registry& r);

    bool IsSatisfied() const override;
};

} // namespace vr
