/*
 * Forwards lock and unlock calls by registered name to the room's LevelController. It keeps no
 * lock state of its own, and without a controller both calls do nothing.
 */
#include "game/shell/room/IndustrialController.h"

#include "engine/data/Registry.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void IndustrialController::Register(eng::Registry& r) {
    r.Add<IndustrialController>("IndustrialController")
        .Field("controller", &IndustrialController::controller)
        .Method("Lock", &IndustrialController::Lock)
        .Method("Unlock", &IndustrialController::Unlock);
}

void IndustrialController::Lock() {
    if (controller) controller->Lock();
}

void IndustrialController::Unlock() {
    if (controller) controller->Unlock();
}

} // namespace vr
