#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 14's wedge of cheese on the kitchen table: the knife cuts a piece off it, once.
class Level014Cheese : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The cutting item.
    eng::Ref<Entity> requiredEntity;
    eng::Ref<GameManager> gameManager;
    /// Plays the cut ("Crop"), which lays the piece of cheese beside the wedge.
    eng::Ref<eng::Animator> cheeseAnimator;
    std::shared_ptr<eng::AudioClip> cutSound;
    eng::Ref<AudioManager> audioManager;

    /// Seconds from the tap to the blade going through the cheese.
    static constexpr float CUT_SOUND_DELAY = 0.5f;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: with the knife selected, cuts a piece off the wedge and uses the knife up.
    void Crop();
    bool IsCut() const { return _cut; }

private:
    bool _cut = false;
};

} // namespace vr
