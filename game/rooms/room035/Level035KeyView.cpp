/*
 * Opens the room through its LevelController when OpenDoors is called by its registered name.
 */
#include "game/rooms/room035/Level035KeyView.h"

#include "engine/data/Registry.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level035KeyView::Register(eng::Registry& r) {
    r.Add<Level035KeyView>("Level035KeyView")
        .Field("controller", &Level035KeyView::controller)
        .Method("OpenDoors", &Level035KeyView::OpenDoors);
}

void Level035KeyView::OpenDoors() {
    // Both states are tested, so a repeated call during the opening or after it does nothing.
    if (!controller || controller->isRoomOpened() || controller->IsOpening()) return;
    controller->OpenRoom();
}

} // namespace vr
