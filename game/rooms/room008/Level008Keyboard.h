#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace eng {
class Registry;
}

namespace vr {

class LevelKeyboardController;

/// Room 8's keypad on the wall: a tap brings up the code keypad.
class Level008Keyboard : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<LevelKeyboardController> controller;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
