#include "game/help/HintsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "game/help/HintMask.h"
#include "game/help/HintsController.h"
#include "game/help/HintsManager.h"

namespace vr {

void HintsRaycaster::Register(eng::Registry& r) {
    r.Add<HintsRaycaster>("HintsRaycaster");
}

void HintsRaycaster::Awake() {
    _camera = GetComponent<eng::Camera>();
}

eng::Camera* HintsRaycaster::EventCamera() const {
    return _camera.Get();
}

void HintsRaycaster::Raycast(const eng::PointerEventData& e, std::vector<eng::RaycastResult>& out) {
    HintsManager* manager = HintsManager::Find();
    if (!manager || manager->HintMasksCount() == 0) return;
    eng::Camera* camera = _camera.Get();
    if (!camera) return;
    const eng::Vec3 point = camera->ScreenToWorldPoint(e.position);
    const eng::Vec2 at = point.XY();
    if (manager->FindHintMask([at](const HintMask& m) { return m.OverlapPoint(at); })) return;
    // The hit lands on an object without pointer handlers, so the touch goes nowhere. Without a controller
    // (masks outliving their room for a frame) the camera's own object takes it.
    HintsController* controller = manager->GetHintsController();
    eng::GameObject& sink = controller ? controller->GetGameObject() : GetGameObject();
    eng::RaycastResult& r = out.emplace_back();
    r.gameObject = &sink;
    r.module = this;
    r.distance = (point - camera->GetTransform().Position()).Length();
    r.worldPosition = point;
    r.worldNormal = {0, 0, -1};
    r.screenPosition = e.position;
    r.sortingLayer = 0;
    r.sortingOrder = 0;
    r.index = 0;
}

} // namespace vr
