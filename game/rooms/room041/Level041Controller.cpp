#include "game/rooms/room041/Level041Controller.h"

#include "engine/data/Registry.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level041Controller::Register(eng::Registry& r) {
    r.Add<Level041Controller>("Level041Controller")
        .Field("controller", &Level041Controller::controller)
        .Field("planksLeft", &Level041Controller::planksLeft)
        .Method("RemovePlank", &Level041Controller::RemovePlank);
}

void Level041Controller::RemovePlank() {
    // The exit opens once: with no plank left, a further call changes nothing.
    if (planksLeft <= 0) return;
    if (--planksLeft > 0) return;
    if (controller) controller->OpenRoom();
}

} // namespace vr
