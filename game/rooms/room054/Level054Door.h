#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 54's key switch beside the exit: the key from the box turns it and the exit opens.
class Level054Door : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<LevelController> levelController;
    std::shared_ptr<eng::AudioClip> unlockSound;
    eng::Ref<eng::Collider2D> _collider;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
