#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 55's barrel: tilting the phone to the right (or the space key) tips it over onto its side.
class Level055Barrel : public eng::Component {
public:
    float dropTimer = 0;
    std::shared_ptr<eng::AudioClip> sound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;
    bool IsDropped() const { return _dropped; }

private:
    static constexpr float TILT_THRESHOLD = 0.8f;
    static constexpr float DROP_SECONDS = 0.1f;
    static constexpr float FALLEN_ANGLE = -90;
    static constexpr float FALL_SECONDS = 1;

    void Drop();

    bool _dropped = false;
};

} // namespace vr
