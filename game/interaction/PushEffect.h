#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Registry;
class ParticleSystem;
} // namespace eng

namespace vr {

/// The sparkle that flies an item into its cell; it removes itself once its particles have died out.
class PushEffect : public eng::Component {
public:
    eng::Ref<eng::ParticleSystem> particleSystem;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;
};

} // namespace vr
