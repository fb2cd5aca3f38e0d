#pragma once
#include "game/rooms/RoomComponent.h"

namespace eng {
class ParticleSystem;
}

namespace vr {

class Level055Ceil;

/// One of the two padlocks on room 55's cage: a shot from the loaded gun blows it away.
class Level055Lock : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::ParticleSystem> explodeEffect;
    eng::Ref<Level055Ceil> ceil;
    std::shared_ptr<eng::AudioClip> fire;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
