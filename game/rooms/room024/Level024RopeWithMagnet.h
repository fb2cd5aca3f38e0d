#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 24's rope over the well, swaying on its beam until the key is brought up.
class Level024RopeWithMagnet : public eng::Component {
public:
    eng::Ref<eng::Animator> _animator;

    static void Register(eng::Registry& r);

    /// Stops the rope's sway where it is, so the key hangs still to be taken.
    void TurnOff();
};

} // namespace vr
