#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level048Hole;

/// Room 48's saw at work on the plank: at the end of its strokes the plank falls apart in two.
class Level048Saw : public eng::Component {
public:
    static constexpr float FADE_TIME = 0.5f;

    eng::Ref<eng::Animator> plank00Animator;
    eng::Ref<eng::Animator> plank01Animator;
    /// The whole plank's picture, faded away as its two pieces take its place.
    eng::Ref<eng::SpriteRenderer> longPlank;
    eng::Ref<Level048Hole> hole;

    static void Register(eng::Registry& r);

    /// The cut is through: the whole plank gives way to its two pieces and the hole takes a board.
    void DestroyPlank();

    bool IsPlankDestroyed() const { return _destroyed; }

private:
    bool _destroyed = false;
};

} // namespace vr
