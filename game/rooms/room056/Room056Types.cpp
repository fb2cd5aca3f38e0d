/*
 * Passes one registry to the static Register of each of the six room 56 components, so that one
 * call binds their field and method names to the members behind them.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room056/Level056Door.h"
#include "game/rooms/room056/Level056Microscope.h"
#include "game/rooms/room056/Level056MicroscopeCloseButton.h"
#include "game/rooms/room056/Level056Molecule.h"
#include "game/rooms/room056/Level056MoleculeHolder.h"
#include "game/rooms/room056/Level056Table.h"

namespace vr {

/// Registers room 56's own components.
void RegisterRoom056Types(eng::Registry& registry) {
    Level056Molecule::Register(registry);
    Level056MoleculeHolder::Register(registry);
    Level056Table::Register(registry);
    Level056Microscope::Register(registry);
    Level056MicroscopeCloseButton::Register(registry);
    Level056Door::Register(registry);
}

} // namespace vr
