#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 39's door with three locks: once the last lock has fallen off, the exit opens.
class Level039Controller : public eng::Component {
public:
    int locksLeft = 3;
    eng::Ref<LevelController> controller;

    static void Register(eng::Registry& r);

    /// One lock is off the door; the last one opens the exit.
    void RemoveLock();
};

} // namespace vr
