/*
 * Registers the marker by name, with no fields or methods.
 */
#include "game/help/HelpEntityModifier.h"

#include "engine/data/Registry.h"

namespace vr {

void HelpEntityModifier::Register(eng::Registry& r) {
    r.Add<HelpEntityModifier>("HelpEntityModifier");
}

} // namespace vr
