#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {
class Registry;
}

namespace vr {

class KeyboardController;

/// One key of the code keypad: a tap on its button types its character into the keypad.
class KeyboardButton : public eng::Component {
public:
    static void Register(eng::Registry& registry);

    std::string character;
    eng::Ref<KeyboardController> controller;

    void Awake() override;
    /// Types this key's character into the keypad.
    void Press();
};

} // namespace vr
