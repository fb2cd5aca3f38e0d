#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 55's box: caged under the ceiling until the cage is gone, then it sinks and floats in mid-air.
class Level055Box : public eng::Component {
public:
    static void Register(eng::Registry& r);

    /// Lets the box sink to its floating height and hold there; its tap area goes, so what it carries is in
    /// reach. Only the first call moves it.
    void DisableGravity();
    bool IsFloating() const { return _released; }

private:
    static constexpr float FLOAT_Y = -1.15f;
    static constexpr float SINK_SECONDS = 1;
    static constexpr float HOLD_SECONDS = 4;

    bool _released = false;
};

} // namespace vr
