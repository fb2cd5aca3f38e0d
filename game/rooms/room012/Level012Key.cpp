/*
 * Opens the exit when called by its registered name, and ignores the call if the room is already
 * open, opening, or has no controller.
 */
#include "game/rooms/room012/Level012Key.h"

#include "engine/data/Registry.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level012Key::Register(eng::Registry& r) {
    r.Add<Level012Key>("Level012Key")
        .Field("controller", &Level012Key::controller)
        .Method("OnDoorUnlocked", &Level012Key::OnDoorUnlocked);
}

void Level012Key::OnDoorUnlocked() {
    if (!controller || controller->isRoomOpened() || controller->IsOpening()) return;
    controller->OpenRoom();
}

} // namespace vr
