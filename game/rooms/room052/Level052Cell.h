#pragma once
#include "game/rooms/RoomComponent.h"
#include "game/rooms/room052/Level052Ball.h"

#include <vector>

namespace vr {

class Level052Controller;

/// A hole of room 52's board: it may hold a ball, wants a red ball, a green one or nothing, and lets its ball
/// move along its lines to the holes it is linked to.
class Level052Cell : public eng::Component, public eng::IPointerClickHandler {
public:
    std::vector<eng::Ref<Level052Cell>> linkedCells;
    eng::Ref<Level052Ball> ball;
    eng::Ref<Level052Controller> controller;
    Level052Ball::Type requiredBallType = Level052Ball::Type::NONE;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Shrinks the hole's ball, if any: it is picked to move.
    void Select();
    /// Grows the hole's ball back, if any.
    void Deselect();
    /// The colour of the ball in the hole, NONE when it is empty.
    Level052Ball::Type BallType() const;
    /// The hole holds what it wants: a ball of its colour, or nothing.
    bool RequiredSatisfied() const;
    /// A ball in this hole may move to `cell` (links are one-way).
    bool LinkedWithCell(const Level052Cell* cell) const;
};

} // namespace vr
