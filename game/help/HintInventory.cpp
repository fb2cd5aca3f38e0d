/*
 * Moves a hint pointer between an item's cell and the place to use it, in step with the pointer's
 * looping animation. Each late update recaptures both places, then picks one by the number of
 * completed loops. The pointer's own place is taken once at creation, because afterwards its
 * transform holds whichever place was shown last.
 */
#include "game/help/HintInventory.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/interaction/Entity.h"

#include <cmath>

namespace vr {

eng::Vec3 ShownWorldPosition(const eng::GameObject& go) {
    eng::Vec3 at = go.GetTransform().Position();
    // A canvas position is a screen point, so it needs the main camera; without one it is returned
    // unconverted.
    if (go.GetComponentInParent<eng::Canvas>())
        if (eng::Camera* camera = eng::Camera::Main()) {
            eng::Vec3 w = camera->ScreenToWorldPoint({at.x, at.y});
            return {w.x, w.y, 0};
        }
    return at;
}

void HintInventory::Register(eng::Registry& r) {
    r.Add<HintInventory>("HintInventory")
        .Field("_entityTransform", &HintInventory::_entityTransform)
        .Field("_customTarget", &HintInventory::_customTarget)
        .Field("_targetTransform", &HintInventory::_targetTransform)
        .Field("_pointerAnimator", &HintInventory::_pointerAnimator);
}

void HintInventory::Awake() {
    // The pointer's place in the room, kept in its parent's space so it follows a view that moves.
    _ownPosition = GetTransform().LocalPosition();
}

void HintInventory::Start() {
    Capture();
}

void HintInventory::Capture() {
    const eng::Transform& t = GetTransform();
    const eng::GameObject* target = _targetTransform.Get();
    if (_customTarget && target) {
        _usePosition = ShownWorldPosition(*target);
    } else {
        eng::Vec2 p = t.Parent() ? t.Parent()->TransformPoint(_ownPosition.XY()) : _ownPosition.XY();
        _usePosition = {p.x, p.y, 0};
    }
    // With no item the last captured cell position stays in use.
    if (const Entity* item = _entityTransform.Get())
        _cellPosition = ShownWorldPosition(item->GetGameObject());
}

bool HintInventory::AtCell() const {
    const eng::Animator* animator = _pointerAnimator.Get();
    // A time of 2.4 means two completed loops, so the cell; 3.1 means three, so the use place. No
    // animator keeps the pointer at the cell.
    const int loops = animator ? int(std::floor(animator->NormalizedTime(0))) : 0;
    return loops % 2 == 0;
}

void HintInventory::LateUpdate() {
    Capture();
    eng::Transform& t = GetTransform();
    const eng::Vec3 at = AtCell() ? _cellPosition : _usePosition;
    // Only x and y change; the pointer keeps its own depth.
    t.SetPosition({at.x, at.y, t.Position().z});
}

} // namespace vr
