#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 35's key turning in the exit's padlock.
class Level035KeyView : public eng::Component {
public:
    eng::Ref<LevelController> controller;

    static void Register(eng::Registry& r);

    /// Called by the unlock clip once the padlock has fallen away: opens the exit, once.
    void OpenDoors();
};

} // namespace vr
