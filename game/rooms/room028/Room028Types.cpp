/*
 * Passes one registry to the Register functions of the table, the matches and the alarm, so a
 * single call covers all three.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room028/Level028Alarm.h"
#include "game/rooms/room028/Level028Matches.h"
#include "game/rooms/room028/Level028Table.h"

namespace vr {

/// Registers room 28's own components.
void RegisterRoom028Types(eng::Registry& registry) {
    Level028Table::Register(registry);
    Level028Matches::Register(registry);
    Level028Alarm::Register(registry);
}

} // namespace vr
