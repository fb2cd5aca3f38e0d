#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// The object of room 15's taping animations: shows each wrap of tape and unlocks the room when a taping
/// ends.
class Level015Tape : public eng::Component {
public:
    eng::Ref<LevelController> controller;
    /// The wraps of tape on the two joins, invisible until taped.
    eng::Ref<eng::SpriteRenderer> tapeLeft;
    eng::Ref<eng::SpriteRenderer> tapeRight;

    static void Register(eng::Registry& r);

    /// Called by the left taping animation: the left wrap shows.
    void ShowTapeLeft();
    /// Called by the right taping animation: the right wrap shows.
    void ShowTapeRight();
    /// Called at the end of a taping animation: taps reach the room again.
    void Unlock();
};

} // namespace vr
