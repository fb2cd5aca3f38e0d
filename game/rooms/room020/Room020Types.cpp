/*
 * Hands one registry to the Register functions of the cabinet, the computer and the printer.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room020/Level020Computer.h"
#include "game/rooms/room020/Level020Table.h"
#include "game/rooms/room020/Level20Printer.h"

namespace vr {

/// Registers room 20's own components.
void RegisterRoom020Types(eng::Registry& registry) {
    Level020Table::Register(registry);
    Level020Computer::Register(registry);
    Level20Printer::Register(registry);
}

} // namespace vr
