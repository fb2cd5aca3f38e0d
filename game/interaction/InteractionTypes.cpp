#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/interaction/AnimationEventsHandler.h"
#include "game/interaction/ClickHandler.h"
#include "game/interaction/DragHandler.h"
#include "game/interaction/DragTresholdFixer.h"
#include "game/interaction/InputHandler.h"
#include "game/interaction/LevelInputController.h"

namespace vr {

void RegisterInteractionTypes(eng::Registry& registry) {
    // The touch-handler base first: every handler kind inherits it.
    InputHandler::Register(registry);
    ClickHandler::Register(registry);
    DragHandler::Register(registry);
    LevelInputController::Register(registry);
    DragTresholdFixer::Register(registry);
    AnimationEventsHandler::Register(registry);
}

} // namespace vr
