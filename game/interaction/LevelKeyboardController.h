#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/CallbackList.h"

#include <string>

namespace eng {
class Registry;
class GameObject;
} // namespace eng

namespace vr {

class KeyboardController;

/// A room's code lock: shows the shared keypad with the room's code and runs the room's operation on success.
class LevelKeyboardController : public eng::Component {
public:
    static void Register(eng::Registry& registry);

    std::string validPassword;
    /// The name of the parameterless operation run on the receiver's object on the right code.
    std::string onValidPasswordEntered;
    eng::Ref<eng::GameObject> onValidPasswordEnteredComponent;
    eng::CallbackList onValidPasswordEnteredAction;
    eng::Ref<KeyboardController> controller;

    void Start() override;

    /// Shows the keypad set up with this room's code and success action.
    void ShowKeyboard();
    /// Hides the keypad.
    void HideKeyboard();
    /// Runs the room's success operation by name on the receiver's object.
    void OnValidPasswordEntered();
};

} // namespace vr
