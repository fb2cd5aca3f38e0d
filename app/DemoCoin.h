#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Registry;
class Rigidbody2D;
class Collider2D;
} // namespace eng

namespace vr {

/// A coin that falls onto the floor: shows its shadow once it rests there, and drops again from where it
/// began.
class DemoCoin : public eng::Component {
public:
    static void Register(eng::Registry& r);
    void Start() override;
    void Update() override;
    /// Puts the coin back where it started and lets it fall again.
    void Drop();
    /// True while the coin lies still on the floor.
    bool IsResting() const { return _resting; }

private:
    bool CheckResting();

    eng::Ref<eng::Rigidbody2D> _body;
    eng::Ref<eng::Collider2D> _floor;
    eng::Ref<eng::Transform> _shadow;
    float _radius = 0.3f;
    eng::Vec3 _start;
    bool _resting = false;
};

} // namespace vr
