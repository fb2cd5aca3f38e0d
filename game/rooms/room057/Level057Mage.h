#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level057Controller;

/// Room 57's mage standing before the exit: a tap starts a game on the board; he laughs at a lost game and
/// steps aside from the exit when the player wins.
class Level057Mage : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr float SCALE_SECONDS = 1.0f;
    static constexpr float FUN_DELAY = 1.0f;
    static constexpr float FUN_FADE_SECONDS = 0.5f;
    static constexpr float FUN_SHOW_SECONDS = 2.0f;
    static constexpr float LEAVE_DELAY = 1.0f;
    static constexpr float LEAVE_SECONDS = 1.0f;
    static constexpr float LEAVE_X = -5.0f;

    bool locked = false;
    eng::Ref<eng::SpriteRenderer> funnyMage;
    eng::Ref<Level057Controller> gameController;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> funSound;
    std::shared_ptr<eng::AudioClip> successSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;

    /// Empties the board and brings it up; the mage takes taps again once it is there.
    void ShowGame();
    /// A lost game: the board shrinks and the laughing mage flashes up, then a new game may start.
    void ShowFunnyMage();
    /// A won game: the board shrinks, the mage walks off and the exit opens.
    void HideMageAndCompleteLevel();
};

} // namespace vr
