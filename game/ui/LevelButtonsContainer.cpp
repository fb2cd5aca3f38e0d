/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "game/ui/LevelButtonsContainer.h"

#include "engine/data/Registry.h"

namespace vr {

void LevelButtonsContainer::Register(eng::Registry& r) {
    r.Add<LevelButtonsContainer>("LevelButtonsContainer");
}

} // namespace vr
