#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 53's exit button: without power it blinks its red lamp and buzzes; with power it lights up and opens
/// the exit, once.
class Level053Button : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds the red lamp takes to come up, and again to go out.
    static constexpr float BLINK_SECONDS = 0.5f;

    /// The lit button, hidden until the press that opens the exit.
    eng::Ref<eng::SpriteRenderer> buttonOn;
    /// The red lamp, transparent but for the blink of a press without power.
    eng::Ref<eng::SpriteRenderer> redLight;
    eng::Ref<LevelController> controller;
    /// Set by the cable once its current reaches the button.
    bool unlocked = false;
    std::shared_ptr<eng::AudioClip> errorSound;
    std::shared_ptr<eng::AudioClip> successSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// True once the powered button has been pressed.
    bool IsPressed() const { return _pressed; }
    /// True while the red lamp blinks (the button takes no tap then).
    bool IsBlinking() const { return _blinking; }

private:
    void SetTappable(bool on);

    eng::Ref<eng::Collider2D> _collider;
    bool _pressed = false;
    bool _blinking = false;
};

} // namespace vr
