#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
class SpriteRenderer;
} // namespace eng

namespace vr {

class LevelKeyboardController;

/// Room 8's state on the room root: whether the clock shows night and whether the lights are off; opens the
/// exit when the keypad takes the code, and then the open lift's light shows in the dark.
class Level008Controller : public eng::Component {
public:
    bool nightOn = false;
    bool deepNight = false;
    eng::Ref<LevelKeyboardController> controller;
    /// The open lift's light drawn over the dark, faded in as the leaves part.
    eng::Ref<eng::SpriteRenderer> exitLight;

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
