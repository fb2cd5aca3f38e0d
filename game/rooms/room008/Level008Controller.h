#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
}

namespace vr {

class LevelKeyboardController;

/// Room 8's state on the room root: whether the clock shows night and whether the lights are off; opens the
/// exit when the keypad takes the code.
class Level008Controller : public eng::Component {
public:
    bool nightOn = false;
    bool deepNight = false;
    eng::Ref<LevelKeyboardController> controller;

    static void Register(eng::Registry& r);

    /// The keypad took the room's code: opens the exit and puts the keypad away.
    void OnKeyboardValidPasswordEntered();
    /// Lights off if they were on, on if they were off.
    void ToggleDeepNight() { deepNight = !deepNight; }
    bool IsDeepNight() const { return deepNight; }
    /// The clock has been turned to night.
    void SetNightOn() { nightOn = true; }
    bool IsNightOn() const { return nightOn; }
};

} // namespace vr
