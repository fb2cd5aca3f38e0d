#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
class ParticleSystem;
class AudioSource;
class Text;
} // namespace eng

namespace vr {

/// Drives the engine demo scene: the gem bobs, a mirror swings to and fro, and the button spins the vault
/// door with sparks and a sound.
class DemoController : public eng::Component {
public:
    static void Register(eng::Registry& r);
    void Start() override;
    /// Spins the door once (the demo button calls it).
    void Spin();

private:
    eng::Ref<eng::Transform> _door;
    eng::Ref<eng::Transform> _gem;
    eng::Ref<eng::ParticleSystem> _sparks;
    eng::Ref<eng::AudioSource> _sound;
    eng::Ref<eng::Text> _label;
    eng::Ref<eng::Transform> _mirror;
    float _mirrorSwing = 12;
    float _mirrorPeriod = 3;
    int _spins = 0;
};

} // namespace vr
