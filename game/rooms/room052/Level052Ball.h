#pragma once
#include "game/rooms/RoomComponent.h"

#include <cstdint>

namespace vr {

/// A red or green ball of room 52's board; it lies in a hole, as a child of the hole's object.
class Level052Ball : public eng::Component {
public:
    /// A ball's colour, or no ball at all (what an empty hole holds or wants).
    enum class Type : int32_t { RED = 0, GREEN = 1, NONE = 2 };

    /// How long a ball takes to shrink when picked and to grow back when let go.
    static constexpr float SELECT_SECONDS = 0.2f;
    static constexpr float SELECTED_SCALE = 0.5f;

    Type type = Type::RED;

    static void Register(eng::Registry& r);

    /// Shrinks the ball to half: it is the one picked to move.
    void Select();
    /// Grows the ball back to its full size.
    void Deselect();
};

} // namespace vr
