#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 15's exit button: dead until both joins of its cable are taped, then a press lights it and opens the
/// exit.
class Level015Button : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<LevelController> levelController;
    /// The two wraps of tape; the button works once both show fully.
    eng::Ref<eng::SpriteRenderer> tapeLeft;
    eng::Ref<eng::SpriteRenderer> tapeRight;
    /// The lit button, shown by the press that opens the exit.
    eng::Ref<eng::GameObject> activeButtonDrawable;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The press: with both joins taped, lights the button and opens the exit (once); before that, nothing.
    void Press();
};

} // namespace vr
