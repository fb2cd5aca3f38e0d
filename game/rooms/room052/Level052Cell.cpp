/*
 * A hole keeps its ball, its wish and its links, and leaves the rules of play to the controller,
 * to which it passes each tap along with itself. The controller calls back to shrink or grow the
 * ball and to ask about links and colours.
 */
#include "game/rooms/room052/Level052Cell.h"

#include "engine/data/Registry.h"
#include "game/rooms/room052/Level052Controller.h"

namespace vr {

void Level052Cell::Register(eng::Registry& r) {
    r.Add<Level052Cell>("Level052Cell")
        .Field("linkedCells", &Level052Cell::linkedCells)
        .Field("ball", &Level052Cell::ball)
        .Field("controller", &Level052Cell::controller)
        .Enum("requiredBallType", &Level052Cell::requiredBallType,
              {{"RED", Level052Ball::Type::RED},
               {"GREEN", Level052Ball::Type::GREEN},
               {"NONE", Level052Ball::Type::NONE}})
        .Method("Select", &Level052Cell::Select)
        .Method("Deselect", &Level052Cell::Deselect);
}

void Level052Cell::OnPointerClick(eng::PointerEventData&) {
    if (controller) controller->TapOnCell(this);
}

void Level052Cell::Select() {
    if (ball) ball->Select();
}

void Level052Cell::Deselect() {
    if (ball) ball->Deselect();
}

Level052Ball::Type Level052Cell::BallType() const {
    return ball ? ball->type : Level052Ball::Type::NONE;
}

bool Level052Cell::RequiredSatisfied() const {
    // NONE equals NONE, so a hole that wants nothing is satisfied only while it is empty.
    return BallType() == requiredBallType;
}

bool Level052Cell::LinkedWithCell(const Level052Cell* cell) const {
    if (!cell) return false;
    // Only this hole's own list is searched: if A lists B but B does not list A, a ball can go
    // from A to B and not back.
    for (const eng::Ref<Level052Cell>& linked : linkedCells)
        if (linked.Get() == cell) return true;
    return false;
}

} // namespace vr
