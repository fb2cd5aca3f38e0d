#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 31's keys turning in the exit's padlock.
class Level031Keys : public eng::Component {
public:
    /// The padlock's tap area over the exit's leaves.
    eng::Ref<eng::Collider2D> doorsCollider;
    eng::Ref<LevelController> controller;

    static void Register(eng::Registry& r);

    /// Called by the keys' animation once the padlock has fallen: the lock takes no more taps and the exit
    /// opens, once.
    void OpenRoom();
};

} // namespace vr
