#pragma once
#include "engine/physics/Collider2D.h"

#include <vector>

namespace eng {

/// A filled polygon collider: `points` in order around the outline, in the object's units before its scale,
/// moved by `offset`. A concave outline is split into triangles; fewer than three usable points is no shape.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    static void Register(Registry& r);

protected:
    Vec2 ShapeSize() const override;
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 center, float angle, Vec2 scale) override;

private:
    mutable std::vector<Vec2> _seenPoints;
    mutable unsigned _shapeVersion = 0;
};

} // namespace eng
