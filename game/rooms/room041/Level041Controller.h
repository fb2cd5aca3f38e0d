#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 41's boarded exit: it opens once both planks are broken.
class Level041Controller : public eng::Component {
public:
    eng::Ref<LevelController> controller;
    int planksLeft = 2;

    static void Register(eng::Registry& r);

    /// One plank is gone; the last one opens the exit.
    void RemovePlank();
};

} // namespace vr
