#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A rectangle collider: `size` world units before the object's scale, centred at `offset`.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    static void Register(Registry& r);

protected:
    Vec2 ShapeSize() const override { return size; }
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 center, float angle, Vec2 scale) override;
};

} // namespace eng
