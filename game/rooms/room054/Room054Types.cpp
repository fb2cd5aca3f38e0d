/*
 * Hands the registry to the static Register of room 54's five component classes, one after
 * another; no result passes between the calls and no state is kept here.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room054/Level054Box.h"
#include "game/rooms/room054/Level054Door.h"
#include "game/rooms/room054/Level054Handle.h"
#include "game/rooms/room054/Level054Light.h"
#include "game/rooms/room054/Level054Picture.h"

namespace vr {

/// Registers room 54's own components.
void RegisterRoom054Types(eng::Registry& registry) {
    Level054Light::Register(registry);
    Level054Handle::Register(registry);
    Level054Box::Register(registry);
    Level054Door::Register(registry);
    Level054Picture::Register(registry);
}

} // namespace vr
