#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 31's bucket pouring its water round the professor's feet.
class Level031Bucket : public eng::Component {
public:
    /// Seconds the puddle takes to spread.
    static constexpr float WATER_FADE_SECONDS = 0.6f;

    /// The puddle: inactive and transparent until the water is poured.
    eng::Ref<eng::GameObject> water;

    static void Register(eng::Registry& r);

    /// Called by the pouring animation as the water reaches the floor: the puddle shows.
    void ShowWaterOnTheFloor();
};

} // namespace vr
