/*
 * Shakes its own transform on each ShakeSceneEvent, listening only between OnEnable and OnDisable.
 */
#include "game/shell/room/SceneContainerController.h"

#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"

namespace vr {

void SceneContainerController::Register(eng::Registry& r) {
    r.Add<SceneContainerController>("SceneContainerController");
}

void SceneContainerController::OnEnable() {
    Listen<ShakeSceneEvent>(this);
}

void SceneContainerController::OnDisable() {
    StopListening<ShakeSceneEvent>(this);
}

void SceneContainerController::OnGameEvent(const ShakeSceneEvent& e) {
    eng::Transform& t = GetTransform();
    // A shake still running is finished first, so the new one starts from the settled position and
    // not from a passing offset.
    if (eng::tw::IsTweening(&t)) eng::tw::Complete(&t);
    eng::tw::ShakePosition(t, 1, 0.2f, 10, 90).SetDelay(e.Delay());
}

} // namespace vr
