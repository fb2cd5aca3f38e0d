#pragma once
#include "game/help/HintRule.h"

namespace vr {

/// Holds while an object's own active flag is the required one.
class HintObjectRule : public HintRule {
public:
    eng::Ref<eng::GameObject> _targetObject;
    bool _checkActiveState = false;
    bool _requiredActiveState = false;

    static void Register(eng::Registry& r);

    bool IsSatisfied() const override;
};

} // namespace vr
