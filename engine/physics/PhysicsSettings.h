#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Registry;

/// Sets the physics world's gravity from data while enabled (a room's own gravity); when disabled the
/// gravity it replaced comes back.
class PhysicsSettings : public Component {
public:
    Vec2 gravity{0, -9.81f};

    static void Register(Registry& r);

    void OnEnable() override;
    void OnDisable() override;
    /// Sets the world's gravity to `gravity` again (after the field changed).
    void Apply();

private:
    Vec2 _replaced;
    bool _applied = false;
};

} // namespace eng
