#pragma once
#include "game/help/HintRule.h"

namespace vr {

class Entity;

/// Holds while the inventory bar holds an item, or while it does not.
class HintInventoryRule : public HintRule {
public:
    bool _checkInventoryContainsEntity = false;
    bool _checkInventoryNotContainsEntity = false;
    eng::Ref<Entity> _targetEntity;

    static void Register(eng::Registry& r);

    bool IsSatisfied() const override;
};

} // namespace vr
