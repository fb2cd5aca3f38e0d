#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Registry;
class Collider2D;
} // namespace eng

namespace vr {

/// A spot the player may touch while its hint is shown: the 2D collider beside it. Counted by the hints
/// manager exactly while its object is enabled.
class HintMask : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether the collider contains the world point (x and y).
    bool OverlapPoint(eng::Vec2 point) const;
    eng::Collider2D* Collider() const { return _collider2D.Get(); }

private:
    eng::Ref<eng::Collider2D> _collider2D;
};

} // namespace vr
