#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 35's padlock on the exit: the key from the potion unlocks it, once.
class Level035Doors : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> keyEntity;
    /// The key turning in the padlock; its "Unlock" clip opens the exit at its end.
    eng::Ref<eng::Animator> keyViewAnimator;
    eng::Ref<GameManager> gameManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// True once the key has gone into the padlock.
    bool IsUnlocked() const { return _unlocked; }

private:
    bool _unlocked = false;
};

} // namespace vr
