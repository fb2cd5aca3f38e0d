#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 50's loose board against the wall: a tap tips it aside (its own "Move" clip) and it takes no more
/// taps.
class Level050Board : public eng::Component, public eng::IPointerClickHandler {
public:
    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Moves the board aside once: "Move" on its own animator, its tap area off.
    void Move();

    bool IsMoved() const { return _moved; }

private:
    bool _moved = false;
};

} // namespace vr
