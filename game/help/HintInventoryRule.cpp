/*
 * Asks the inventory bar, reached through the game manager, about one item. The bar is looked up
 * at each call, so the rule holds no pointer to it.
 */
#include "game/help/HintInventoryRule.h"

#include "engine/data/Registry.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void HintInventoryRule::Register(eng::Registry& r) {
    r.Add<HintInventoryRule>("HintInventoryRule")
        .Base<HintRule>()
        .Field("_checkInventoryContainsEntity", &HintInventoryRule::_checkInventoryContainsEntity)
        .Field("_checkInventoryNotContainsEntity", &HintInventoryRule::_checkInventoryNotContainsEntity)
        .Field("_targetEntity", &HintInventoryRule::_targetEntity);
}

bool HintInventoryRule::IsSatisfied() const {
    const Entity* item = _targetEntity.Get();
    // A used item is gone: neither check can say anything about it.
    if (!item) return false;
    GameManager* game = GameManager::Instance();
    InventoryController* bar = game ? game->GetInventoryController() : nullptr;
    // No game manager or no bar counts as not held, so the not-contains check then holds.
    const bool held = bar && bar->Contains(item);
    // With both flags on this one decides; with neither the rule fails.
    if (_checkInventoryContainsEntity) return held;
    if (_checkInventoryNotContainsEntity) return !held;
    return false;
}

} // namespace vr
