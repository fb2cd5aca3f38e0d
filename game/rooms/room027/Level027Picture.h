#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 27's picture on the wall: a tap brings the puzzle board down or puts it away again.
class Level027Picture : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The board's animator ("Show" / "Hide").
    eng::Ref<eng::Animator> miniGameAnimator;
    eng::Ref<GameManager> gameManager;
    /// Whether the board is down.
    bool visible = false;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Shows the board when it is put away, puts it away when it shows; nothing once the puzzle is solved.
    void Toggle();
};

} // namespace vr
