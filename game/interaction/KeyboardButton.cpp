/*
 * Connects a key's button to the keypad: Awake subscribes to the click, and each click passes the
 * key's character to the controller.
 */
#include "game/interaction/KeyboardButton.h"

#include "engine/data/Registry.h"
#include "engine/ui/Button.h"
#include "game/interaction/KeyboardController.h"

namespace vr {

void KeyboardButton::Register(eng::Registry& registry) {
    registry.Add<KeyboardButton>("KeyboardButton")
        .Field("character", &KeyboardButton::character)
        .Field("controller", &KeyboardButton::controller)
        .Method("Press", &KeyboardButton::Press);
}

void KeyboardButton::Awake() {
    if (eng::Button* button = GetComponent<eng::Button>()) {
        // The listener holds the key weakly, so a click after the key is destroyed does nothing.
        eng::Ref<KeyboardButton> self(this);
        button->onClick.AddListener([self]() {
            if (KeyboardButton* key = self.Get()) key->Press();
        });
    }
}

void KeyboardButton::Press() {
    // A key with no live controller ignores the press.
    if (KeyboardController* keypad = controller.Get()) keypad->EnterChar(character);
}

} // namespace vr
