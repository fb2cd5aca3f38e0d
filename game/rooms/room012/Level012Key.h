#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 12's key turning in the switch: when its animation ends, the exit opens.
class Level012Key : public eng::Component {
public:
    eng::Ref<LevelController> controller;

    static void Register(eng::Registry& r);

    /// The key has turned all the way, from the end of its animation: opens the exit once.
    void OnDoorUnlocked();
};

} // namespace vr
