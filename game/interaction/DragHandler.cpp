/*
 * Moves an object along with the finger, inside limits fixed at Awake. OnTouchDown records where
 * the object stands, and each OnDrag adds the finger's whole travel to that point, so it relies on
 * OnTouchDown having run first. Callbacks report each move and the release.
 */
#include "game/interaction/DragHandler.h"

#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

namespace vr {

namespace {
float Clamp(float v, float low, float high) {
    if (v < low) return low;
    if (v > high) return high;
    return v;
}
} // namespace

void DragHandler::Register(eng::Registry& r) {
    r.Add<DragHandler>("DragHandler")
        .Base<InputHandler>()
        .Field("_direction", &DragHandler::_direction)
        .Field("_topLeftBorderPosition", &DragHandler::_topLeftBorderPosition)
        .Field("_bottomRightBorderPosition", &DragHandler::_bottomRightBorderPosition)
        .Field("_onDrag", &DragHandler::_onDrag)
        .Field("_onDragComplete", &DragHandler::_onDragComplete)
        .Field("_startPosition", &DragHandler::_startPosition)
        .Field("_defaultPosition", &DragHandler::_defaultPosition);
}

void DragHandler::Awake() {
    eng::Vec3 p = Position();
    // The offsets are turned into world limits in place: an object at x = 5 with a left offset of
    // -2 gets the limit 3. Moving the object later does not shift them.
    _topLeftBorderPosition = _topLeftBorderPosition + p;
    _bottomRightBorderPosition = _bottomRightBorderPosition + p;
}

eng::Vec3 DragHandler::Position() const {
    return GetTransform().Position();
}

void DragHandler::OnTouchDown(eng::Vec3) {
    _startPosition = Position();
}

void DragHandler::OnTouchUp(eng::Vec3) {
    _onDragComplete.Invoke();
}

void DragHandler::OnDrag(eng::Vec3 startPosition, eng::Vec3 position) {
    const eng::Vec3& s = _startPosition;
    const eng::Vec3& d = _direction;
    // With the object at 2, the finger going from 1 to 4 and a direction of 0.5, x is 2 + 3 * 0.5
    // = 3.5; a right border at 3 holds it at 3.
    float x = Clamp(s.x + (position.x - startPosition.x) * d.x, _topLeftBorderPosition.x,
                    _bottomRightBorderPosition.x);
    // The borders swap roles here, because the bottom one has the smaller y. The z below has no
    // limits.
    float y = Clamp(s.y + (position.y - startPosition.y) * d.y, _bottomRightBorderPosition.y,
                    _topLeftBorderPosition.y);
    float z = s.z + (position.z - startPosition.z) * d.z;
    GetTransform().SetPosition({x, y, z});
    _onDrag.Invoke();
}

} // namespace vr
