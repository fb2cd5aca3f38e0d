/*
 * Opens the room through its controller once the board is reported in place; OnPlace is registered
 * by name, so it can be called from outside the class's own code.
 */
#include "game/rooms/room048/Level048FinalPlank.h"

#include "engine/data/Registry.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level048FinalPlank::Register(eng::Registry& r) {
    r.Add<Level048FinalPlank>("Level048FinalPlank")
        .Field("controller", &Level048FinalPlank::controller)
        .Method("OnPlace", &Level048FinalPlank::OnPlace);
}

void Level048FinalPlank::OnPlace() {
    // A call made while the exit is opening or already open ends here, so OpenRoom is not asked
    // for again.
    if (!controller || controller->isRoomOpened() || controller->IsOpening()) return;
    controller->OpenRoom();
}

} // namespace vr
