#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 31's eel dropped into the puddle: the current through the water shocks the professor.
class Level031Fish : public eng::Component {
public:
    /// The professor standing and the professor shocked, hair on end.
    eng::Ref<eng::GameObject> professor;
    eng::Ref<eng::GameObject> professorShock;
    /// The keys he holds; the eel's animation drops them to the floor.
    eng::Ref<eng::GameObject> keys;

    static void Register(eng::Registry& r);

    /// Called by the eel's animation as the current runs through the water: the professor is shocked.
    void ShockProfessor();
};

} // namespace vr
