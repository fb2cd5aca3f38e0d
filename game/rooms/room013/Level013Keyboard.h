#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 13's code lock beside the exit: a tap brings up the code keypad, and the right code opens the exit.
/// Once the code has been taken the lock stays quiet, so the keypad cannot be brought up and solved again.
class Level013Keyboard : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The room's code lock on this same object, taken at start.
    eng::Ref<LevelKeyboardController> controller;
    eng::Ref<LevelController> levelController;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Brings up the code keypad with the room's code, until the code has been taken.
    void ShowKeyboard();
    /// The keypad took the room's code: opens the exit and puts the keypad away.
    void OnKeyboardValidPasswordEntered();
    /// Whether the right code has been typed.
    bool CodeAccepted() const { return _codeAccepted; }

private:
    bool _codeAccepted = false;
};

} // namespace vr
