#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>

namespace vr {

class Level025Controller;

/// One of room 25's gongs: struck with the mallet, it rings and gives its symbol to the controller.
class Level025Gong : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<LevelController> controller;
    std::string passwordChar;
    eng::Ref<Level025Controller> levelController;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> gongSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Swings the gong and rings it.
    void Hit();
    /// Keeps taps away from the room while the gong swings.
    void LockLevel();
    /// Lets taps reach the room again.
    void UnlockLevel();
    /// Gives the gong's symbol to the controller.
    void EnterPassword();
};

} // namespace vr
