#include "game/rooms/room010/Level010Box.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/interaction/ScreenToWorld.h"

#include <algorithm>

namespace vr {

void Level010Box::Register(eng::Registry& r) {
    r.Add<Level010Box>("Level010Box")
        .Field("leftBounce", &Level010Box::leftBounce)
        .Field("rightBounce", &Level010Box::rightBounce);
}

void Level010Box::Start() {
    _rigidbody = GetComponent<eng::Rigidbody2D>();
}

eng::Rigidbody2D* Level010Box::Body() {
    // The box may be switched on for the first time by the lever in the frame it is pressed.
    if (!_rigidbody) _rigidbody = GetComponent<eng::Rigidbody2D>();
    return _rigidbody.Get();
}

void Level010Box::OnPointerDown(eng::PointerEventData&) {
    Hold();
}

void Level010Box::OnPointerUp(eng::PointerEventData&) {
    Release();
}

void Level010Box::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(e.position);
}

void Level010Box::OnDrag(eng::PointerEventData& e) {
    DragTo(e.position);
}

void Level010Box::Hold() {
    eng::Rigidbody2D* body = Body();
    if (!body) return;
    body->SetKinematic();
    // A kinematic body keeps its speed: a box caught in flight would sail on through the ceiling.
    body->Stop();
}

void Level010Box::Release() {
    if (eng::Rigidbody2D* body = Body()) {
        body->SetDynamic();
        body->WakeUp();
    }
}

void Level010Box::BeginDragAt(eng::Vec2 screen) {
    touchPosition = ScreenToWorld(screen);
    initialPosition = GetTransform().Position();
}

void Level010Box::DragTo(eng::Vec2 screen) {
    float x = initialPosition.x + (ScreenToWorld(screen).x - touchPosition.x);
    targetPosition = {std::max(leftBounce, std::min(x, rightBounce)), initialPosition.y, initialPosition.z};
    GetTransform().SetPosition(targetPosition);
}

} // namespace vr
