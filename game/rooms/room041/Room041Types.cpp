/*
 * Passes one registry to the plank, the axe and the controller in turn, so each type describes its
 * own fields and methods.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room041/Level041Axe.h"
#include "game/rooms/room041/Level041Controller.h"
#include "game/rooms/room041/Level041Plank.h"

namespace vr {

/// Registers room 41's own components.
void RegisterRoom041Types(eng::Registry& registry) {
    Level041Plank::Register(registry);
    Level041Axe::Register(registry);
    Level041Controller::Register(registry);
}

} // namespace vr
