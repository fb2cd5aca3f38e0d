#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 35's firewood under the cauldron: the burning torch held to it sets the wood alight.
class Level035FireCollider : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds from the tap to the crackle of the catching wood.
    static constexpr float FIRE_SOUND_DELAY = 1;

    eng::Ref<Entity> torchEntity;
    /// The torch shown in the room; its "FireLeftTorch" clip lights the wood.
    eng::Ref<eng::Animator> torchViewEntity;
    std::shared_ptr<eng::AudioClip> fireSound;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
