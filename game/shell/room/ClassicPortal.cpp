/*
 * Slides a room sideways when its portal is tapped, or when Go is called through its registered
 * method name.
 */
#include "game/shell/room/ClassicPortal.h"

#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"

namespace vr {

void ClassicPortal::Register(eng::Registry& r) {
    r.Add<ClassicPortal>("ClassicPortal")
        .Field("leftPortal", &ClassicPortal::leftPortal)
        .Field("room", &ClassicPortal::room)
        .Field("leftPosition", &ClassicPortal::leftPosition)
        .Field("rightPosition", &ClassicPortal::rightPosition)
        .Method("Go", &ClassicPortal::Go);
}

void ClassicPortal::Start() {
    // Runs after the registered fields are filled, so these values replace positions from the
    // data. The left portal moves the room to x -4.8, the other back to 0.
    leftPosition = {0, 0, 0};
    rightPosition = {-4.8f, 0, 0};
}

void ClassicPortal::OnPointerClick(eng::PointerEventData&) {
    Go();
}

void ClassicPortal::Go() {
    if (!room) return;
    eng::tw::LocalMove(room->GetTransform(), leftPortal ? rightPosition : leftPosition, 1)
        .SetEase(eng::Ease::InOutQuad);
}

} // namespace vr
