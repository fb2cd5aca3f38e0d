/*
 * A tap and the registered "Move" method both end in Move(), where a flag lets the first call
 * through and stops the rest; the animator and the collider are each optional.
 */
#include "game/rooms/room050/Level050Board.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"

namespace vr {

void Level050Board::Register(eng::Registry& r) {
    r.Add<Level050Board>("Level050Board").Method("Move", &Level050Board::Move);
}

void Level050Board::OnPointerClick(eng::PointerEventData&) {
    Move();
}

void Level050Board::Move() {
    if (_moved) return;
    _moved = true;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Move");
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
}

} // namespace vr
