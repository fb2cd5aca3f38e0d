#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 31's hole in the floorboards, flooded to the brim: the empty bucket scoops water from it and the net
/// catches the eel swimming in it.
class Level031Hole : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds from the tap to the splash of the bucket and of the net.
    static constexpr float BUCKET_SOUND_DELAY = 0.6f;
    static constexpr float NET_SOUND_DELAY = 0.8f;

    eng::Ref<Entity> bucketEntity;
    eng::Ref<Entity> netEntity;
    eng::Ref<eng::Animator> bucketViewAnimator;
    eng::Ref<eng::Animator> netViewAnimator;
    std::shared_ptr<eng::AudioClip> waterSound;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
