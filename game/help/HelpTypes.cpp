/*
 * Makes the help components known to the registry: the guide hand, the help controllers with the
 * first room's own, and the hint components with their rules. The order of the calls matters where
 * one type builds on another, so a new type belongs after the base it inherits from.
 */
#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/help/Help.h"
#include "game/help/HelpBehaviour.h"
#include "game/help/HelpEntityModifier.h"
#include "game/help/Hint.h"
#include "game/help/HintAnimatorRule.h"
#include "game/help/HintInventory.h"
#include "game/help/HintInventoryRule.h"
#include "game/help/HintMask.h"
#include "game/help/HintObjectRule.h"
#include "game/help/HintPhysics2DRule.h"
#include "game/help/HintPointerSprite.h"
#include "game/help/HintRule.h"
#include "game/help/HintSpriteRendererRule.h"
#include "game/help/HintTransformRule.h"
#include "game/help/HintTweener.h"
#include "game/help/HintsController.h"
#include "game/help/HintsManager.h"
#include "game/help/HintsRaycaster.h"
#include "game/help/Master.h"
#include "game/rooms/room001/Level001Help.h"

namespace vr {

void RegisterHelpTypes(eng::Registry& registry) {
    Master::Register(registry);
    Help::Register(registry);
    // The base before the rooms' guides, so they inherit its fields and hand events.
    HelpBehaviour::Register(registry);
    HelpEntityModifier::Register(registry);
    // Another room's help controller belongs here as well, after HelpBehaviour.
    Level001Help::Register(registry);
    // The hint steps: the rules' base before its kinds.
    HintRule::Register(registry);
    // A new kind of rule goes in this group, after HintRule. Hint looks its rules up by that base
    // type, so its own code need not change for a new kind.
    HintAnimatorRule::Register(registry);
    HintObjectRule::Register(registry);
    HintInventoryRule::Register(registry);
    HintPhysics2DRule::Register(registry);
    HintSpriteRendererRule::Register(registry);
    HintTransformRule::Register(registry);
    Hint::Register(registry);
    HintsController::Register(registry);
    HintsManager::Register(registry);
    HintMask::Register(registry);
    HintsRaycaster::Register(registry);
    HintTweener::Register(registry);
    HintInventory::Register(registry);
    HintPointerSprite::Register(registry);
}

} // namespace vr
