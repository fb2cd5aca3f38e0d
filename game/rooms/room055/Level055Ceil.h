#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level055Box;

/// Room 55's cage under the ceiling: with both padlocks gone it whirls away to nothing and lets the box go.
class Level055Ceil : public eng::Component {
public:
    eng::Ref<eng::GameObject> lock00;
    eng::Ref<eng::GameObject> lock01;
    eng::Ref<Level055Box> box;

    static void Register(eng::Registry& r);

    /// Dissolves the cage once neither padlock is left on it; with a padlock still on, does nothing.
    void CheckLocks();
    bool IsDissolving() const { return _dissolving; }

private:
    static constexpr float DISSOLVE_SECONDS = 3;
    static constexpr float DISSOLVE_TURN = 360;

    bool _dissolving = false;
};

} // namespace vr
