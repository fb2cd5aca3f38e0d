#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

namespace eng {
class DistanceJoint2D;
} // namespace eng

namespace vr {

/// Room 68's throwable object: a finger holds it on a short link and flings it when let go.
class Level068Draggable : public eng::Component,
                          public eng::IPointerDownHandler,
                          public eng::IPointerUpHandler,
                          public eng::IBeginDragHandler,
                          public eng::IDragHandler {
public:
    eng::Ref<eng::DistanceJoint2D> joint;
    eng::Vec2 previousPosition;
    /// When the last sample of `previousPosition` was taken (game time, seconds).
    float timeFromLast = 0;
    /// The throw's impulse, along the last stretch of the finger's way.
    float throwImpulse = 4;

    static constexpr float SAMPLE_INTERVAL = 0.1f;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

    /// Takes hold of the object with the finger at `screen` (pixels).
    void Grab(eng::Vec2 screen);
    /// Moves the finger's hold to `screen` (pixels).
    void DragTo(eng::Vec2 screen);
    /// Lets go at `screen` (pixels): the object is thrown the way the finger last went.
    void Throw(eng::Vec2 screen);
    /// Lets go without a throw (the object left the room's play).
    void Drop();
    bool IsHeld() const { return _held; }

private:
    eng::Rigidbody2D* Body();
    float Now() const;

    eng::Ref<eng::Rigidbody2D> _rigidbody;
    bool _held = false;
};

} // namespace vr
