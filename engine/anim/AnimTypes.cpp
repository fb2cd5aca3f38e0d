/*
 * Connects animation to the engine: the component and animatable properties through one entry
 * point, asset loaders through the other.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Animator.h"

namespace eng {

void RegisterAnimTypes(Registry& registry) {
    Animator::Register(registry);
    RegisterEngineProperties(AnimatedProperties::Instance());
}

void RegisterAnimLoaders(Resources& resources) {
    AnimatorController::RegisterLoaders(resources);
}

} // namespace eng
