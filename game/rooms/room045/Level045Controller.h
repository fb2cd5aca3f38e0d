#pragma once
#include "game/rooms/RoomComponent.h"

namespace eng {
class GameObject;
} // namespace eng

namespace vr {

/// Room 45's tile box on the wall: its first tap brings up the board.
class Level045Controller : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr float SHOW_SECONDS = 0.5f;

    eng::Ref<eng::GameObject> miniGame;
    std::shared_ptr<eng::AudioClip> tapSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Brings up the board, once.
    void OpenMiniGame();

private:
    bool _opened = false;
};

} // namespace vr
