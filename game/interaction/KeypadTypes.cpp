/*
 * Registers the three keypad types with the data registry: the shared keypad, its keys and the
 * room's code lock.
 */
#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/interaction/KeyboardButton.h"
#include "game/interaction/KeyboardController.h"
#include "game/interaction/LevelKeyboardController.h"

namespace vr {

void RegisterKeypadTypes(eng::Registry& registry) {
    KeyboardController::Register(registry);
    KeyboardButton::Register(registry);
    LevelKeyboardController::Register(registry);
}

} // namespace vr
