/*
 * Links a room's code to the shared keypad. Start builds the success action and finds the keypad,
 * ShowKeyboard hands over the code and action, and a correct entry comes back through
 * OnValidPasswordEntered as a message to the receiver.
 */
#include "game/interaction/LevelKeyboardController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/interaction/KeyboardController.h"

namespace vr {

void LevelKeyboardController::Register(eng::Registry& registry) {
    registry.Add<LevelKeyboardController>("LevelKeyboardController")
        .Field("validPassword", &LevelKeyboardController::validPassword)
        .Field("onValidPasswordEntered", &LevelKeyboardController::onValidPasswordEntered)
        .Field("onValidPasswordEnteredComponent", &LevelKeyboardController::onValidPasswordEnteredComponent)
        .Method("ShowKeyboard", &LevelKeyboardController::ShowKeyboard)
        .Method("HideKeyboard", &LevelKeyboardController::HideKeyboard)
        .Method("OnValidPasswordEntered", &LevelKeyboardController::OnValidPasswordEntered);
}

void LevelKeyboardController::Start() {
    // The keypad may outlive the room that showed it, so the action holds the room weakly.
    eng::Ref<LevelKeyboardController> self(this);
    // Emptied first so the action holds exactly one listener and success is reported once.
    onValidPasswordEnteredAction = {};
    onValidPasswordEnteredAction.AddListener([self]() {
        if (LevelKeyboardController* room = self.Get()) room->OnValidPasswordEntered();
    });
    if (eng::GameObject* wrapper = GetScene().Find("KeyboardWrapper", true))
        controller = wrapper->GetComponent<KeyboardController>();
}

void LevelKeyboardController::ShowKeyboard() {
    KeyboardController* keypad = controller.Get();
    if (!keypad) return;
    // Set on each showing, because the keypad forgets its callbacks when hidden and another room
    // may have left its own code.
    keypad->SetOnValidPasswordEntered(onValidPasswordEnteredAction);
    keypad->SetValidPassword(validPassword);
    keypad->Show();
}

void LevelKeyboardController::HideKeyboard() {
    if (KeyboardController* keypad = controller.Get()) keypad->Hide();
}

void LevelKeyboardController::OnValidPasswordEntered() {
    eng::GameObject* receiver = onValidPasswordEnteredComponent.Get();
    // With no receiver or no operation name, a correct code has no effect in the room.
    if (!receiver || onValidPasswordEntered.empty()) return;
    receiver->SendMessage(onValidPasswordEntered);
}

} // namespace vr
