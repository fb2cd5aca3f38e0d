/*
 * Turns engine pointer events into world-space touch calls whose default bodies do nothing, so a
 * derived handler overrides just the ones it needs.
 */
#include "game/interaction/InputHandler.h"

#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "game/interaction/ScreenToWorld.h"

namespace vr {

void InputHandler::Register(eng::Registry& r) {
    r.Add<InputHandler>("InputHandler");
}

void InputHandler::OnTouchDown(eng::Vec3) {}

void InputHandler::OnTouchUp(eng::Vec3) {}

void InputHandler::OnDrag(eng::Vec3, eng::Vec3) {}

void InputHandler::OnPointerDown(eng::PointerEventData& e) {
    // Kept because each later drag event reports this point as its start.
    _pointerDownPosition = ScreenToWorld(e.position);
    OnTouchDown(_pointerDownPosition);
}

void InputHandler::OnPointerUp(eng::PointerEventData& e) {
    OnTouchUp(ScreenToWorld(e.position));
}

void InputHandler::OnDrag(eng::PointerEventData& e) {
    OnDrag(_pointerDownPosition, ScreenToWorld(e.position));
}

} // namespace vr
