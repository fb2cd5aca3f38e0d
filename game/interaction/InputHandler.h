#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace eng {
class Registry;
}

namespace vr {

/// Base of the room's touch handlers: touch down, drag and touch up in world positions.
///
/// The room's dispatcher (LevelInputController) calls the three operations directly. In a room without one,
/// the engine's pointer events on this object's collider feed the same operations: pointer down, drag (once
/// past the event system's drag threshold) and pointer up, each turned into a world point by the main camera.
class InputHandler : public eng::Component,
                     public eng::IPointerDownHandler,
                     public eng::IPointerUpHandler,
                     public eng::IDragHandler {
public:
    static void Register(eng::Registry& r);

    /// The finger went down on this object at `position`.
    virtual void OnTouchDown(eng::Vec3 position);
    /// The finger that went down on this object was lifted at `position`.
    virtual void OnTouchUp(eng::Vec3 position);
    /// The finger moved while held: `startPosition` is the touch-down point, `position` the current one.
    virtual void OnDrag(eng::Vec3 startPosition, eng::Vec3 position);

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

private:
    eng::Vec3 _pointerDownPosition;
};

} // namespace vr
