/*
 * Dispatches touches to the room's handlers by polling the pointer each frame. A press casts a
 * point into the physics world and stores the handler it hits, and later frames send drags and the
 * release to that same handler, even if the finger has moved off it. The camera's own raycaster is
 * off while this component is enabled, so a touch is not delivered twice.
 */
#include "game/interaction/LevelInputController.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/interaction/InputHandler.h"

namespace vr {

void LevelInputController::Register(eng::Registry& r) {
    r.Add<LevelInputController>("LevelInputController");
}

void LevelInputController::Awake() {
    FindServices();
}

void LevelInputController::FindServices() {
    // Each service is looked up only while its reference is empty, so calling this from both Awake
    // and OnEnable is cheap.
    if (!_eventSystem) _eventSystem = eng::EventSystem::Current();
    if (!_camera) _camera = eng::Camera::Main();
    if (!_raycaster && _camera) _raycaster = _camera->GetComponent<eng::Physics2DRaycaster>();
}

void LevelInputController::OnEnable() {
    FindServices();
    if (_raycaster) _raycaster->SetEnabled(false);
}

void LevelInputController::OnDisable() {
    if (_raycaster) _raycaster->SetEnabled(true);
}

InputHandler* LevelInputController::CurrentInputHandler() const {
    InputHandler* h = _currentInputHandler.Get();
    // A handler already being destroyed counts as gone, so it gets no more drags or touch-up.
    if (!h || h->IsDestroying() || h->GetGameObject().IsDestroying()) return nullptr;
    return h;
}

bool LevelInputController::PointerOverUI() const {
    eng::EventSystem* events = _eventSystem ? _eventSystem.Get() : eng::EventSystem::Current();
    if (!events) return false;
    return events->IsPointerOverGameObject() || events->IsPointerOverGameObject(-1);
}

eng::Vec3 LevelInputController::WorldPoint() const {
    eng::Vec2 screen = eng::Engine::Get().GetInput().PointerPosition();
    eng::Camera* cam = _camera ? _camera.Get() : eng::Camera::Main();
    // With no camera the raw screen coordinates stand in for the world point.
    return cam ? cam->ScreenToWorldPoint(screen) : eng::Vec3{screen.x, screen.y, 0};
}

bool LevelInputController::TouchDown() {
    _touchDownPosition = WorldPoint();
    int count = eng::Engine::Get().Physics().Raycast({_touchDownPosition.x, _touchDownPosition.y}, {0, 0}, 0,
                                                     eng::Layers::Everything, _raycastHits.data(), MAX_HITS);
    if (count <= 0) return false;
    // Only a strictly smaller distance replaces the choice, so on a tie the earlier hit stays.
    const eng::RaycastHit2D* nearest = &_raycastHits[0];
    for (int i = 1; i < count; ++i)
        if (_raycastHits[i].distance < nearest->distance) nearest = &_raycastHits[i];
    eng::Collider2D* collider = nearest->collider.Get();
    InputHandler* handler = collider ? collider->GetGameObject().GetComponent<InputHandler>() : nullptr;
    if (!handler || !handler->Enabled()) return false;
    // A touch-down while another handler is current replaces it; the old one hears no touch-up.
    _currentInputHandler = handler;
    // The first drag is measured from the touch-down point.
    _previousDragPosition = _touchDownPosition;
    handler->OnTouchDown(_touchDownPosition);
    return true;
}

void LevelInputController::Update() {
    const eng::Input& input = eng::Engine::Get().GetInput();
    // A press over the interface skips the cast, and a press that finds no handler ends the frame
    // here.
    if (input.PointerDown() && !PointerOverUI() && !TouchDown()) return;

    if (input.PointerHeld()) {
        if (InputHandler* handler = CurrentInputHandler()) {
            eng::Vec3 p = WorldPoint();
            float dx = p.x - _previousDragPosition.x, dy = p.y - _previousDragPosition.y;
            // Squares are compared to avoid a root: a move of (0.006, 0.007) gives 0.000085, under
            // 0.0001, and is dropped. The previous position stays put, so slow moves add up until
            // they pass.
            if (dx * dx + dy * dy < MIN_DRAG_DISTANCE * MIN_DRAG_DISTANCE) return;
            handler->OnDrag(_touchDownPosition, p);
            _previousDragPosition = p;
        }
    }

    if (input.PointerUp()) {
        if (InputHandler* handler = CurrentInputHandler()) {
            // Cleared before the call, so code run by the touch-up already sees no current
            // handler.
            _currentInputHandler = nullptr;
            handler->OnTouchUp(WorldPoint());
        }
    }
}

} // namespace vr
