#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 31's dry floor round the professor's feet: the full bucket floods it, and once it is wet the eel
/// dropped into the water gives him a shock.
class Level031Floor : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds from the tap to the pour, the eel's splash and the crackle of the shock.
    static constexpr float POUR_SOUND_DELAY = 0.7f;
    static constexpr float SPLASH_SOUND_DELAY = 1.0f;
    static constexpr float ELECTRICITY_SOUND_DELAY = 1.1f;

    eng::Ref<Entity> bucketEntity;
    eng::Ref<Entity> fishEntity;
    eng::Ref<eng::Animator> bucketViewAnimator;
    eng::Ref<eng::Animator> fishViewAnimation;
    bool waterOnFloor = false;
    std::shared_ptr<eng::AudioClip> waterPour;
    std::shared_ptr<eng::AudioClip> waterSplash;
    std::shared_ptr<eng::AudioClip> electricity;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
