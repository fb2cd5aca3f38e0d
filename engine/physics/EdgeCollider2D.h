#pragma once
#include "engine/physics/Collider2D.h"

#include <vector>

namespace eng {

/// A polyline collider: thin segments between consecutive `points` (object units before its scale, moved by
/// `offset`), solid from both sides; it encloses nothing, so point queries never find it.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

    static void Register(Registry& r);

protected:
    Vec2 ShapeSize() const override;
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 center, float angle, Vec2 scale) override;

private:
    mutable std::vector<Vec2> _seenPoints;
    mutable unsigned _shapeVersion = 0;
};

} // namespace eng
