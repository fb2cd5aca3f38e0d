#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 35's torch as it is held to the firewood: its clips light the fire under the cauldron.
class Level035Torch : public eng::Component {
public:
    /// The fire under the cauldron, out at first.
    eng::Ref<eng::GameObject> cauldrunFire;

    static void Register(eng::Registry& r);

    /// Called by the torch's clips as the flame touches the wood: the fire under the cauldron burns.
    void ActivateCauldrunFire();
};

} // namespace vr
