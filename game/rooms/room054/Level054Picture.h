#pragma once
#include "engine/core/Math.h"
#include "engine/data/CallbackList.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 54's picture on the wall: shaking the phone long enough (or the space key) makes it fall off its
/// hook.
class Level054Picture : public eng::Component {
public:
    bool active = false;
    float minimalAngleDifference = 2;
    float inputReadFrequency = 0.3f;
    float timeToShake = 1;
    eng::Vec3 prevAccelData;
    float inputReadTimer = 0;
    float shakeTimer = 0;
    eng::CallbackList onShakeComplete;
    std::shared_ptr<eng::AudioClip> windSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;

    /// Takes the current reading as the reference and starts listening for the shaking again.
    void Activate();
    /// Ends the shaking at once, as the space key does (a hint's shortcut).
    void Fall();

    bool Fallen() const { return _fallen; }

private:
    void Complete();
    void DropOffTheHook();

    bool _fallen = false;

    static constexpr float FALLEN_Y = -1.04f;
    static constexpr float FALL_SECONDS = 1;
};

} // namespace vr
