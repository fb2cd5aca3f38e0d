/*
 * Fills the step kind table and registers the player component with the given registry.
 */
#include "engine/effects/EffectsTypes.h"

#include "engine/effects/EffectSequence.h"
#include "engine/effects/EffectStepKinds.h"

namespace eng {

void RegisterEffectsTypes(Registry& registry) {
    EffectStepKinds::AddEngineKinds();
    EffectSequence::Register(registry);
}

} // namespace eng
