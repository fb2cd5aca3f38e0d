/*
 * Makes room 15's four components known to the registry, from the wire and its taping through to
 * the exit button.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room015/Level015Button.h"
#include "game/rooms/room015/Level015TapOnWire.h"
#include "game/rooms/room015/Level015Tape.h"
#include "game/rooms/room015/Level015Wire.h"

namespace vr {

/// Registers room 15's own components.
void RegisterRoom015Types(eng::Registry& registry) {
    Level015Wire::Register(registry);
    Level015TapOnWire::Register(registry);
    Level015Tape::Register(registry);
    Level015Button::Register(registry);
}

} // namespace vr
