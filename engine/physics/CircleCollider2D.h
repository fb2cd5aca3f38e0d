#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

/// A circle collider of `radius` world units at `offset`; the radius grows with the larger of the object's
/// x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    static void Register(Registry& r);

protected:
    Vec2 ShapeSize() const override { return {radius, radius}; }
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 center, float angle, Vec2 scale) override;
};

} // namespace eng
