/*
 * Hands one registry to the Register functions of the levers, the pillars and the controller that
 * checks them.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room019/Level019Controller.h"
#include "game/rooms/room019/Level019Lever.h"
#include "game/rooms/room019/Level019PillarController.h"

namespace vr {

/// Registers room 19's own components.
void RegisterRoom019Types(eng::Registry& registry) {
    Level019Lever::Register(registry);
    Level019PillarController::Register(registry);
    Level019Controller::Register(registry);
}

} // namespace vr
