/*
 * Reports itself to the hints manager as it is enabled and disabled, and tests points against its
 * collider.
 */
#include "game/help/HintMask.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/help/HintsManager.h"

namespace vr {

void HintMask::Register(eng::Registry& r) {
    r.Add<HintMask>("HintMask");
}

void HintMask::Awake() {
    // Looked up once, so a collider added later is not noticed; without one no point is inside.
    _collider2D = GetComponent<eng::Collider2D>();
}

void HintMask::OnEnable() {
    if (HintsManager* manager = HintsManager::Instance()) manager->RegisterHintMask(this);
}

void HintMask::OnDisable() {
    if (HintsManager* manager = HintsManager::Find()) manager->UnregisterHintMask(this);
}

bool HintMask::OverlapPoint(eng::Vec2 point) const {
    eng::Collider2D* collider = _collider2D.Get();
    return collider && collider->OverlapPoint(point);
}

} // namespace vr
