#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level019Lever;

/// One pillar: while its lever is on, the roller runs up and down the pillar, bouncing off both ends.
class Level019PillarController : public eng::Component {
public:
    /// The lowest and highest place of the roller on its pillar, and where a bounce puts it back.
    static constexpr float MIN_Y = -1.76f;
    static constexpr float MAX_Y = 2.64f;
    static constexpr float BOTTOM_BOUNCE_Y = -1.755f;
    static constexpr float TOP_BOUNCE_Y = 2.635f;
    static constexpr float ROLLER_Z = -0.03f;

    /// World units per second; its sign is the roller's direction.
    float velocity = 10.0f;
    /// The roller's height on the pillar.
    float yPosition = 0.0f;
    eng::Ref<Level019Lever> lever;
    eng::Ref<eng::GameObject> roller;
    std::shared_ptr<eng::AudioClip> hitSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;

    /// Moves the roller on by `dt` seconds, bouncing it off the ends.
    void Advance(float dt);
};

} // namespace vr
