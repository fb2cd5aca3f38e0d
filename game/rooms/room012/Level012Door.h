#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 12's key switch beside the exit: the key turned in it unlocks the doors.
class Level012Door : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds from the tap to the click of the turning key.
    static constexpr float UNLOCK_SOUND_DELAY = 0.5f;

    /// The key.
    eng::Ref<Entity> requiredEntity;
    eng::Ref<GameManager> gameManager;
    /// Plays the key going in and turning; its end calls Level012Key::OnDoorUnlocked.
    eng::Ref<eng::Animator> keyAnimator;
    std::shared_ptr<eng::AudioClip> unlockSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: with the key selected, turns it in the switch.
    void Unlock();

    /// Whether the key has been used here.
    bool IsUnlocked() const { return _unlocked; }

private:
    bool _unlocked = false;
};

} // namespace vr
