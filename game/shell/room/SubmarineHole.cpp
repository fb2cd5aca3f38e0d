/*
 * Moves the view between two levels of a room under the room lock. Move locks, runs the registered
 * callbacks, turns touches off for both levels and starts a one-second tween, whose completion
 * gives touches to the level reached, calls the hook and unlocks. The underwater flag picks the
 * direction and isn't changed here.
 */
#include "game/shell/room/SubmarineHole.h"

#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/shell/room/LevelController.h"
#include "game/shell/room/LevelTouches.h"

namespace vr {

void SubmarineHole::Register(eng::Registry& r) {
    r.Add<SubmarineHole>("SubmarineHole")
        .Field("underwater", &SubmarineHole::underwater)
        .Field("controller", &SubmarineHole::controller)
        .Field("objectToMove", &SubmarineHole::objectToMove)
        .Field("upperLevel", &SubmarineHole::upperLevel)
        .Field("lowerLevel", &SubmarineHole::lowerLevel)
        .Field("insidePosition", &SubmarineHole::insidePosition)
        .Field("outsidePosition", &SubmarineHole::outsidePosition)
        .Field("_onMove", &SubmarineHole::_onMove)
        .Method("Move", &SubmarineHole::Move)
        .Method("Unlock", &SubmarineHole::Unlock);
}

void SubmarineHole::Start() {
    insidePosition = {0, 0, 0};
    outsidePosition = {0, 6, 0};
    // The limit is half of 6: below y 3 the upper level takes touches, from 3 on the lower one
    // does.
    if (objectToMove)
        LetTouchesReach(objectToMove->GetTransform().LocalPosition().y < outsidePosition.y * 0.5f);
}

void SubmarineHole::LetTouchesReach(bool upper) {
    SetLevelTouches(upperLevel, upper);
    SetLevelTouches(lowerLevel, !upper);
}

void SubmarineHole::OnPointerClick(eng::PointerEventData&) {
    Move();
}

void SubmarineHole::Move() {
    if (controller) controller->Lock();
    _onMove.Invoke();
    if (!objectToMove) {
        // With nothing to move no completion will follow, so the lock taken above is released
        // here; otherwise the room would stay locked.
        Unlock();
        return;
    }
    eng::Ref<SubmarineHole> self(this);
    // Copied so that the completion matches the direction the move set out with, even if the field
    // changes meanwhile.
    bool down = underwater;
    SetLevelTouches(upperLevel, false);
    SetLevelTouches(lowerLevel, false);
    eng::tw::LocalMove(objectToMove->GetTransform(), down ? outsidePosition : insidePosition, 1)
        .SetEase(eng::Ease::InOutQuad)
        .OnComplete([self, down] {
            if (!self) return;
            self->LetTouchesReach(!down);
            auto& done = down ? self->onGoDown : self->onGoUp;
            if (done) done();
            // Unlocking comes last, so the hook still runs in a locked room. A lock taken inside
            // the hook is undone here as well.
            self->Unlock();
        });
}

void SubmarineHole::Unlock() {
    if (controller) controller->Unlock();
}

} // namespace vr
