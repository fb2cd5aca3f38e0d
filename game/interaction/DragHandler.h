#pragma once
#include "engine/data/CallbackList.h"
#include "game/interaction/InputHandler.h"

namespace vr {

/// Drags its object with the finger inside a rectangle, per-axis scaled by `_direction`.
///
/// The borders are written in data as offsets from the object's position at creation and become world
/// limits then: top-left holds the left (x) and upper (y) limits, bottom-right the right and lower ones.
/// Every move is recomputed from where the object was at touch-down, so leaving a border is immediate.
class DragHandler : public InputHandler {
public:
    eng::Vec3 _direction{1, 1, 1};
    eng::Vec3 _topLeftBorderPosition;
    eng::Vec3 _bottomRightBorderPosition;
    eng::CallbackList _onDrag;
    eng::CallbackList _onDragComplete;
    eng::Vec3 _startPosition;
    eng::Vec3 _defaultPosition;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnTouchDown(eng::Vec3 position) override;
    void OnTouchUp(eng::Vec3 position) override;
    void OnDrag(eng::Vec3 startPosition, eng::Vec3 position) override;
    using InputHandler::OnDrag;

    eng::Vec3 DefaultPosition() const { return _defaultPosition; }
    eng::Vec3 StartPosition() const { return _startPosition; }
    eng::Vec3 TopLeftBorderPosition() const { return _topLeftBorderPosition; }
    eng::Vec3 BottomRightBorderPosition() const { return _bottomRightBorderPosition; }
    eng::Vec3 Position() const;
};

} // namespace vr
