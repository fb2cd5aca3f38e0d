#pragma once
#include "engine/core/Math.h"
#include "engine/data/CallbackList.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 58's loose stone head on the statue: shaking the phone long enough knocks it off the statue's neck.
class Level058Head : public eng::Component {
public:
    bool active = false;
    float minimalAngleDifference = 2;
    float inputReadFrequency = 0.3f;
    float timeToShake = 1;
    eng::Vec3 prevAccelData;
    float inputReadTimer = 0;
    float shakeTimer = 0;
    eng::CallbackList onShakeComplete;
    std::shared_ptr<eng::AudioClip> soundFly;
    std::shared_ptr<eng::AudioClip> soundHit;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;

    /// Takes the current reading as the reference and starts listening for the shaking again.
    void Activate();
    /// Ends the shaking at once, as a long enough shake would (a hint's shown event).
    void ShakeLoose();

    bool Removed() const { return _removed; }

private:
    void Complete();
    void Remove();

    bool _removed = false;

    static constexpr float SHAKE_DELAY = 0.5f;
};

} // namespace vr
