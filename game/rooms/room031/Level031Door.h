#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 31's padlock on the exit: the professor's keys open it.
class Level031Door : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds from the tap to the click of the lock.
    static constexpr float KEYS_SOUND_DELAY = 0.7f;

    eng::Ref<Entity> keysEntity;
    eng::Ref<eng::Animator> keysViewAnimator;
    std::shared_ptr<eng::AudioClip> keysSound;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
