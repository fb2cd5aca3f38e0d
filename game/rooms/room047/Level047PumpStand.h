#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level047Lever;

/// Room 47's pump bracket in the wall niche: it takes the pump body, then the pump lever, then the key that
/// locks the lever on; only then does the lever pump.
class Level047PumpStand : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> pumpBodyEntity;
    eng::Ref<Entity> pumpLeverEntity;
    eng::Ref<Entity> keyEntity;
    eng::Ref<eng::Animator> pumpBodyAnimator;
    eng::Ref<eng::Animator> pumpLeverAnimator;
    eng::Ref<eng::Animator> keyAnimator;
    bool bodyPlaced = false;
    bool leverPlaced = false;
    eng::Ref<Level047Lever> leverController;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;

    /// True once the key has locked the lever on.
    bool IsKeyFixed() const { return _keyFixed; }

private:
    bool _keyFixed = false;
};

} // namespace vr
