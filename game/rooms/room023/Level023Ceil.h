#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 23's boarded ceiling hatch: the axe swung at it breaks it open.
class Level023Ceil : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::Animator> axeViewAnimator;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> hitSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

private:
    static constexpr float HIT_SOUND_DELAY = 0.9f;
};

} // namespace vr
