#pragma once
#include "game/rooms/RoomComponent.h"

#include <vector>

namespace vr {

/// Room 38's chain holding the bridge up: a ball thrown at it breaks it.
class Level038Chain : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The balls that can be thrown at the chain; any of them will do.
    std::vector<eng::Ref<Entity>> bowlEntities;
    eng::Ref<eng::Animator> bowlAnimator;
    bool left = false;
    std::shared_ptr<eng::AudioClip> windSound;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

private:
    static constexpr float WIND_SOUND_DELAY = 1;
};

} // namespace vr
