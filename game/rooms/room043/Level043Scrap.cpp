/*
 * Opens the room through its LevelController when OpenDoors is invoked by its registered name.
 */
#include "game/rooms/room043/Level043Scrap.h"

#include "engine/data/Registry.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level043Scrap::Register(eng::Registry& r) {
    r.Add<Level043Scrap>("Level043Scrap")
        .Field("levelController", &Level043Scrap::levelController)
        .Method("OpenDoors", &Level043Scrap::OpenDoors);
}

void Level043Scrap::OpenDoors() {
    // A repeat call is dropped both while the room is opening and after it has opened.
    if (!levelController || levelController->isRoomOpened() || levelController->IsOpening()) return;
    levelController->OpenRoom();
}

} // namespace vr
