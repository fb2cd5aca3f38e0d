/*
 * Counts locks down and opens the room when none is left.
 */
#include "game/rooms/room039/Level039Controller.h"

#include "engine/data/Registry.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level039Controller::Register(eng::Registry& r) {
    r.Add<Level039Controller>("Level039Controller")
        .Field("locksLeft", &Level039Controller::locksLeft)
        .Field("controller", &Level039Controller::controller)
        .Method("RemoveLock", &Level039Controller::RemoveLock);
}

void Level039Controller::RemoveLock() {
    // From 3, the calls leave 2, 1 and 0, and the last one opens. The caller must report each lock
    // once, since no lock is identified here.
    if (locksLeft <= 0) return;
    if (--locksLeft > 0) return;
    if (controller) controller->OpenRoom();
}

} // namespace vr
