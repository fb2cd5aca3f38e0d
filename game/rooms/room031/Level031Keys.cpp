/*
 * Ends the padlock step by switching off its tap area and asking the level controller to open the
 * room.
 */
#include "game/rooms/room031/Level031Keys.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level031Keys::Register(eng::Registry& r) {
    r.Add<Level031Keys>("Level031Keys")
        .Field("doorsCollider", &Level031Keys::doorsCollider)
        .Field("controller", &Level031Keys::controller)
        .Method("OpenRoom", &Level031Keys::OpenRoom);
}

void Level031Keys::OpenRoom() {
    // Done before the controller is checked, so the taps stop even if the room is already opening.
    if (doorsCollider) doorsCollider->SetEnabled(false);
    if (!controller || controller->IsOpening() || controller->isRoomOpened()) return;
    controller->OpenRoom();
}

} // namespace vr
