#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 26's card reader beside the exit: the guard's key card opens the exit, and his chair rolls aside.
class Level026CardLock : public eng::Component, public eng::IPointerClickHandler {
public:
    /// When the reader's beep is heard after the card goes in.
    static constexpr float USE_SOUND_DELAY = 0.7f;
    /// Where the guard's chair rolls to, and how long that takes.
    static constexpr float HITMAN_AWAY_X = 2.2f;
    static constexpr float HITMAN_AWAY_SECONDS = 1;

    eng::Ref<Entity> requiredEntity;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> useSound;
    eng::Ref<AudioManager> audioManager;
    eng::Ref<eng::Animator> cardViewAnimator;
    eng::Ref<eng::GameObject> hitman;
    eng::Ref<LevelController> controller;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Uses the selected item on the reader: the key card is swiped through; anything else does nothing.
    void UseCard();
    /// The reader has accepted the card: the guard rolls out of the way and the exit opens.
    void OnCardUsed();

private:
    bool _cardInserted = false;
};

} // namespace vr
