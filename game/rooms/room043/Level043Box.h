#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 43's screwed-down box: the screwdriver takes its screws out and its lid sticks half open; a tap
/// pushes the lid the rest of the way, and the tube inside rises and opens.
class Level043Box : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::Collider2D> scrapCollider;
    eng::Ref<eng::Animator> tubeAnimator;
    eng::Ref<Entity> screwdriverEntity;
    bool opened = false;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// The lid has stuck half open: the box's animation holds still until the next tap.
    void PauseAnimation();
    /// The lid is open: the tube opens and what it holds can be taken.
    void OpenTube();

    bool IsResumed() const { return _resumed; }

private:
    eng::Ref<GameManager> _gameManager;
    bool _unscrewed = false;
    bool _resumed = false;
    bool _tubeOpened = false;
};

} // namespace vr
