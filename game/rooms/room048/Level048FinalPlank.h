#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 48's board laid over the gap: once it has settled, the way to the exit is clear.
class Level048FinalPlank : public eng::Component {
public:
    eng::Ref<LevelController> controller;

    static void Register(eng::Registry& r);

    /// The board lies in the gap: opens the exit (once).
    void OnPlace();
};

} // namespace vr
