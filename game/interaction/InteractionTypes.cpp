/*
 * Registers the touch handlers, items and inventory types with the data registry in one pass. Each
 * type describes its own fields and methods, and this function fixes the order between them. A
 * type that names a base comes after that base.
 */
#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/interaction/AnimationEventsHandler.h"
#include "game/interaction/Cell.h"
#include "game/interaction/ClickHandler.h"
#include "game/interaction/DragHandler.h"
#include "game/interaction/DragTresholdFixer.h"
#include "game/interaction/Entity.h"
#include "game/interaction/EntityHandler.h"
#include "game/interaction/ExtendedEntity.h"
#include "game/interaction/InputHandler.h"
#include "game/interaction/InventoryController.h"
#include "game/interaction/LevelInputController.h"
#include "game/interaction/PushEffect.h"

namespace vr {

void RegisterInteractionTypes(eng::Registry& registry) {
    // The touch-handler base first: every handler kind inherits it.
    InputHandler::Register(registry);
    ClickHandler::Register(registry);
    DragHandler::Register(registry);
    LevelInputController::Register(registry);
    DragTresholdFixer::Register(registry);
    AnimationEventsHandler::Register(registry);
    // Items: the plain item before the extended one, which inherits its fields.
    Entity::Register(registry);
    ExtendedEntity::Register(registry);
    PushEffect::Register(registry);
    Cell::Register(registry);
    InventoryController::Register(registry);
    // Its base is InputHandler, registered at the top, so it does not depend on the item types
    // just above.
    EntityHandler::Register(registry);
}

} // namespace vr
