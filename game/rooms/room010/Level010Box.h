#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace eng {
class Registry;
class Rigidbody2D;
} // namespace eng

namespace vr {

/// Room 10's box: a physics body the player slides sideways while gravity is off. Held, physics leaves it
/// alone; let go, it falls again.
class Level010Box : public eng::Component,
                    public eng::IPointerDownHandler,
                    public eng::IPointerUpHandler,
                    public eng::IBeginDragHandler,
                    public eng::IDragHandler {
public:
    float leftBounce = 0;
    float rightBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

    /// Takes the box out of physics where it is (kinematic and still) while the finger holds it.
    void Hold();
    /// Gives the box back to physics (dynamic), so it falls the way gravity points.
    void Release();
    /// Starts a drag with the finger at `screen` (pixels).
    void BeginDragAt(eng::Vec2 screen);
    /// Follows the finger at `screen` (pixels) sideways, within the bounds, at the height the drag began.
    void DragTo(eng::Vec2 screen);

private:
    eng::Rigidbody2D* Body();

    eng::Ref<eng::Rigidbody2D> _rigidbody;
};

} // namespace vr
