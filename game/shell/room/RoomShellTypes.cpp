/*
 * Gathers the registration of the room shell components in one function. Each class describes
 * itself in its own static Register, and the function passes the same registry to them in turn. A
 * further component of this kind needs its header included here and its own call below.
 */
#include "game/shell/room/RoomShellTypes.h"

#include "game/shell/room/CacheBehaviour.h"
#include "game/shell/room/ClassicPortal.h"
#include "game/shell/room/Elevator.h"
#include "game/shell/room/IndustrialClock.h"
#include "game/shell/room/IndustrialController.h"
#include "game/shell/room/LastLevel.h"
#include "game/shell/room/LevelController.h"
#include "game/shell/room/LevelMasterController.h"
#include "game/shell/room/MagicHole.h"
#include "game/shell/room/RoomController.h"
#include "game/shell/room/SceneContainerController.h"
#include "game/shell/room/SubmarineCover.h"
#include "game/shell/room/SubmarineHole.h"

namespace vr {

// The string each class gives to Add, such as "MagicHole", is the name it's registered under, so a
// class without a call here gets no entry from this function.
void RegisterRoomShellTypes(eng::Registry& registry) {
    CacheBehaviour::Register(registry);
    LevelController::Register(registry);
    RoomController::Register(registry);
    Elevator::Register(registry);
    ClassicPortal::Register(registry);
    MagicHole::Register(registry);
    SubmarineHole::Register(registry);
    SubmarineCover::Register(registry);
    IndustrialController::Register(registry);
    IndustrialClock::Register(registry);
    SceneContainerController::Register(registry);
    LastLevel::Register(registry);
    LevelMasterController::Register(registry);
}

} // namespace vr
