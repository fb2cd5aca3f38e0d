/*
 * Links a tap to the code keypad and the keypad's success to the exit. ShowKeyboard and
 * OnKeyboardValidPasswordEntered are registered by name, and both consult _codeAccepted.
 */
#include "game/rooms/room013/Level013Keyboard.h"

#include "engine/data/Registry.h"
#include "game/interaction/LevelKeyboardController.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level013Keyboard::Register(eng::Registry& r) {
    r.Add<Level013Keyboard>("Level013Keyboard")
        .Field("controller", &Level013Keyboard::controller)
        .Field("levelController", &Level013Keyboard::levelController)
        .Method("ShowKeyboard", &Level013Keyboard::ShowKeyboard)
        .Method("OnKeyboardValidPasswordEntered", &Level013Keyboard::OnKeyboardValidPasswordEntered);
}

void Level013Keyboard::Start() {
    // A controller already set through the registered field is kept; the lookup on this object
    // only fills a gap.
    if (!controller) controller = GetComponent<LevelKeyboardController>();
}

void Level013Keyboard::OnPointerClick(eng::PointerEventData&) {
    ShowKeyboard();
}

void Level013Keyboard::ShowKeyboard() {
    if (_codeAccepted || !controller) return;
    controller->ShowKeyboard();
}

void Level013Keyboard::OnKeyboardValidPasswordEntered() {
    // Hiding comes before the check, so a repeated call still puts the keypad away but does not
    // open the room again.
    if (controller) controller->HideKeyboard();
    if (_codeAccepted) return;
    _codeAccepted = true;
    if (levelController) levelController->OpenRoom();
}

} // namespace vr
