#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 24's well: the magnet used on it is tied to the rope, which fishes the key up from the bottom.
class Level024Hole : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::Animator> animator;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> useSound;
    std::shared_ptr<eng::AudioClip> magicSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

private:
    static constexpr float MAGIC_SOUND_DELAY = 1.3f;
};

} // namespace vr
