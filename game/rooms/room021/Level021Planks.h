#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 21's boarded exit: the TNT is laid at its foot, its fuse running out into the sunny spot, which can
/// then be touched.
class Level021Planks : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::Animator> tntViewAnimator;
    eng::Ref<eng::Collider2D> collider;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Uses the selected item on the planks: the TNT is laid at their foot; anything else does nothing.
    void UseTnt();
    bool IsTntPlaced() const { return _placed; }

private:
    bool _placed = false;
};

} // namespace vr
