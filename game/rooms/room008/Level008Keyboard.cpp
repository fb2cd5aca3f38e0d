/*
 * Passes a tap on the wall keypad to the LevelKeyboardController, which shows the code entry; with
 * none set, the tap does nothing.
 */
#include "game/rooms/room008/Level008Keyboard.h"

#include "engine/data/Registry.h"
#include "game/interaction/LevelKeyboardController.h"

namespace vr {

void Level008Keyboard::Register(eng::Registry& r) {
    r.Add<Level008Keyboard>("Level008Keyboard").Field("controller", &Level008Keyboard::controller);
}

void Level008Keyboard::OnPointerClick(eng::PointerEventData&) {
    if (controller) controller->ShowKeyboard();
}

} // namespace vr
