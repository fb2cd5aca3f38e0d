#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 43's crowbar at work on the latch: the end of its animation opens the exit.
class Level043Scrap : public eng::Component {
public:
    eng::Ref<LevelController> levelController;

    static void Register(eng::Registry& r);

    /// The latch is off the doors: the exit opens, once.
    void OpenDoors();
};

} // namespace vr
