/*
 * Makes room 12's four components known to the registry, each adding its own type name, fields and
 * methods through its static Register.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room012/Level012Door.h"
#include "game/rooms/room012/Level012Jugful.h"
#include "game/rooms/room012/Level012Key.h"
#include "game/rooms/room012/Level12BrokenJugful.h"

namespace vr {

/// Registers room 12's own components.
void RegisterRoom012Types(eng::Registry& registry) {
    Level012Jugful::Register(registry);
    Level12BrokenJugful::Register(registry);
    Level012Door::Register(registry);
    Level012Key::Register(registry);
}

} // namespace vr
