#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace vr {

/// Room 30's code panel: a tap shows the order of the colours, and the buttons pressed in that order open the
/// exit; a wrong colour starts the order over with a buzz and a shake.
class Level030Controller : public eng::Component, public eng::IPointerClickHandler {
public:
    std::string validPassword;
    std::string currentPassword;
    eng::Ref<eng::Animator> combinationAnimator;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> errorSound;
    std::shared_ptr<eng::AudioClip> successSound;
    eng::Ref<LevelController> controller;
    /// One lamp per colour of the order: lamp i shows while i + 1 colours are pressed right.
    std::vector<eng::Ref<eng::GameObject>> progressLights;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Adds a pressed button's colour to the order; opens the exit on the whole order, starts over on a wrong
    /// one.
    void EnterPasswordCharacter(const std::string& c);
    /// True from the moment the whole order has been pressed.
    bool IsSolved() const { return _done; }

private:
    void ResetPassword();
    void ShowProgress();

    bool _done = false;
};

} // namespace vr
