#include "game/interaction/InputHandler.h"

#include "engine/data/Registry.h"
#include "engine/render/Camera.h"

namespace vr {

namespace {
eng::Vec3 WorldPoint(eng::Vec2 screen) {
    eng::Camera* cam = eng::Camera::Main();
    return cam ? cam->ScreenToWorldPoint(screen) : eng::Vec3{screen.x, screen.y, 0};
}
} // namespace

void InputHandler::Register(eng::Registry& r) {
    r.Add<InputHandler>("InputHandler");
}

void InputHandler::OnTouchDown(eng::Vec3) {}

void InputHandler::OnTouchUp(eng::Vec3) {}

void InputHandler::OnDrag(eng::Vec3, eng::Vec3) {}

void InputHandler::OnPointerDown(eng::PointerEventData& e) {
    _pointerDownPosition = WorldPoint(e.position);
    OnTouchDown(_pointerDownPosition);
}

void InputHandler::OnPointerUp(eng::PointerEventData& e) {
    OnTouchUp(WorldPoint(e.position));
}

void InputHandler::OnDrag(eng::PointerEventData& e) {
    OnDrag(_pointerDownPosition, WorldPoint(e.position));
}

} // namespace vr
