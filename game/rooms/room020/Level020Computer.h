#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 20's computer: the disk slid into its drive brings up on the screen the file with the exit's code.
class Level020Computer : public eng::Component, public eng::IPointerClickHandler {
public:
    /// When the screen changes after the disk goes in, and how long the change takes.
    static constexpr float SCREEN_DELAY = 1;
    static constexpr float SCREEN_SECONDS = 0.5f;
    /// When the drive's whirr starts after the tap.
    static constexpr float USE_SOUND_DELAY = 0.5f;

    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::Animator> diskViewAnimator;
    /// The screen showing the code's file, hidden at first.
    eng::Ref<eng::SpriteRenderer> screenPassword;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> useSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Uses the selected item: the disk goes into the drive and brings up the code's file; others do nothing.
    void UseDisk();

private:
    bool _diskInserted = false;
};

} // namespace vr
