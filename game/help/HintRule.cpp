/*
 * Registers the base type that the concrete hint rules build on.
 */
#include "game/help/HintRule.h"

#include "engine/data/Registry.h"

namespace vr {

void HintRule::Register(eng::Registry& r) {
    r.Add<HintRule>("HintRule");
}

} // namespace vr
