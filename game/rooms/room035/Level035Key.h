#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 35's key from the potion: taking it slides the cauldron aside, clear of the exit.
class Level035Key : public eng::Component {
public:
    /// Where the cauldron slides to (local x) and for how long.
    static constexpr float CAULDRON_X = 2.5f;
    static constexpr float CAULDRON_SECONDS = 1;

    eng::Ref<eng::GameObject> cauldron;
    std::shared_ptr<eng::AudioClip> stoneSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    /// The key has been picked up: the cauldron grinds aside on its stone, once.
    void OnPickUp();

private:
    bool _moved = false;
};

} // namespace vr
