#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>

namespace eng {
class Registry;
class EventSystem;
class Camera;
class Physics2DRaycaster;
} // namespace eng

namespace vr {

class InputHandler;

/// The room's own touch dispatcher: finds the handler under the finger by a point cast and calls its touch
/// down, drag and touch up.
///
/// While enabled it switches the main camera's world pointer caster off, so room objects hear no engine
/// pointer events; user-interface elements keep theirs, and a touch that lands on one is not passed on to
/// the room behind it.
class LevelInputController : public eng::Component {
public:
    /// Most colliders considered under one touch.
    static constexpr int MAX_HITS = 8;
    /// Finger moves shorter than this (world units, in the plane) since the last dispatched one are dropped.
    static constexpr float MIN_DRAG_DISTANCE = 0.01f;

    eng::Ref<eng::EventSystem> _eventSystem;
    eng::Ref<eng::Camera> _camera;
    eng::Ref<eng::Physics2DRaycaster> _raycaster;
    std::array<eng::RaycastHit2D, MAX_HITS> _raycastHits{};
    eng::Ref<InputHandler> _currentInputHandler;
    eng::Vec3 _touchDownPosition;
    eng::Vec3 _previousDragPosition;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The handler that had the last touch-down and not yet its touch-up (null between touches).
    InputHandler* CurrentInputHandler() const;

private:
    void FindServices();
    bool PointerOverUI() const;
    eng::Vec3 WorldPoint() const;
    /// Returns false when the touch found no enabled handler (the rest of the frame is skipped).
    bool TouchDown();
};

} // namespace vr
