#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// One of room 42's hovering drones: its sweep is its own animation; the droid only needs its ray.
class Level042Dron : public eng::Component {
public:
    eng::Ref<eng::GameObject> ray;

    static void Register(eng::Registry& r);
};

} // namespace vr
