#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 43's latch across the exit's doors: the crowbar wedged under it breaks it off.
class Level043Doors : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> screwEntity;
    eng::Ref<eng::Animator> screwViewAnimator;
    std::shared_ptr<eng::AudioClip> unlockSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    bool IsBroken() const { return _broken; }

private:
    static constexpr float UNLOCK_SOUND_DELAY = 1;

    eng::Ref<GameManager> _gameManager;
    eng::Ref<AudioManager> _audioManager;
    bool _broken = false;
};

} // namespace vr
