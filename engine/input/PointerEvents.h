#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Raycaster;
class Camera;

/// One object found under the pointer by a caster; the event system takes the first of the front-most caster.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Raycaster* module = nullptr;
    float distance = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vec3 worldPosition;
    Vec3 worldNormal;
    Vec2 screenPosition;
    int index = 0;
    bool IsValid() const { return gameObject.Get() != nullptr; }
};

/// What a pointer handler hears: where the pointer is, where it was pressed, and which objects it pressed or
/// drags.
struct PointerEventData {
    /// -1 is the mouse's left button; touches are 0 and up. The primary pointer is either.
    int pointerId = -1;
    Vec2 position;      // screen pixels, origin bottom-left, y up
    Vec2 pressPosition; // screen pixels where it went down
    Vec2 delta;         // screen pixels moved since the last frame
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool used = false;
    int clickCount = 0;
    Camera* pressEventCamera = nullptr;
    Camera* enterEventCamera = nullptr;
};

/// Receives the pointer going down on its object (or a child without its own handler).
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
/// Receives the release of a pointer that went down on its object, wherever the pointer is now.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
/// Receives a tap: pressed and released over the same object, not taken over by a drag elsewhere.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
/// Receives the start of a drag once the pointer moved past the drag threshold.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

} // namespace eng
