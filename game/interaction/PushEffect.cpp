/*
 * Destroys its own object once the particle system found at start has stopped.
 */
#include "game/interaction/PushEffect.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/ParticleSystem.h"

namespace vr {

void PushEffect::Register(eng::Registry& r) {
    r.Add<PushEffect>("PushEffect");
}

void PushEffect::Start() {
    particleSystem = GetGameObject().GetComponentInChildren<eng::ParticleSystem>(true);
}

void PushEffect::Update() {
    eng::ParticleSystem* particles = particleSystem.Get();
    // With no particle system the object goes on the first update, so an effect without particles
    // does not linger.
    if (!particles || particles->IsStopped()) GetGameObject().Destroy();
}

} // namespace vr
