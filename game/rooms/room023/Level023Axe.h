#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <functional>
#include <vector>

namespace vr {

/// Room 23's shake detector on the axe picture: once the hatch is open, shaking the phone long enough lowers
/// the turret out of the ceiling.
class Level023Axe : public eng::Component {
public:
    using OnShakedHandler = std::function<void()>;

    eng::Ref<eng::GameObject> openedCeil;
    eng::Ref<eng::GameObject> turel;
    bool active = false;
    float minimalAngleDifference = 2;
    float inputReadFrequency = 0.3f;
    float timeToShake = 1;
    eng::Vec3 prevAccelData;
    float inputReadTimer = 0;
    float shakeTimer = 0;
    std::vector<OnShakedHandler> onShakeComplete;
    std::shared_ptr<eng::AudioClip> powerSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;

    /// The axe's blow has broken the hatch: the opening shows and the detector starts listening.
    void OnCeilHit();
    /// Takes the current reading as the reference and leaves the detector off.
    void Activate();

private:
    void OnShaked();

    eng::Ref<AudioManager> _audioManager;
    eng::Ref<LevelController> _level;

    static constexpr float OPEN_FADE_SECONDS = 1;
    static constexpr float POWER_SOUND_DELAY = 1.8f;
};

} // namespace vr
