#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 48's gap in the floor before the exit: once the plank is cut, the board that fits is laid in it.
class Level048Hole : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The board the gap takes (the piece sawn off the long plank).
    eng::Ref<Entity> sawEntity;
    eng::Ref<eng::Animator> plankViewAnimator;
    /// Set once the plank has been cut.
    bool readyToPlace = false;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// The tap: with the board selected, lays it over the gap.
    void Place();

    bool IsPlaced() const { return _placed; }

private:
    bool _placed = false;
};

} // namespace vr
