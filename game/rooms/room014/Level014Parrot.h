#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 14's parrot standing in the doorway: it will not budge until it is given the piece of cheese, then it
/// eats and flies up to its perch (its "Eat" animation, whose event the room's data turns into the exit
/// opening).
class Level014Parrot : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The piece of cheese.
    eng::Ref<Entity> requiredEntity;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> birdSound;
    eng::Ref<AudioManager> audioManager;

    /// Seconds from the tap to the parrot's happy squawk.
    static constexpr float BIRD_SOUND_DELAY = 0.5f;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: with the piece of cheese selected, feeds it to the parrot, once.
    void Feed();
    bool IsFed() const { return _fed; }

private:
    bool _fed = false;
};

} // namespace vr
