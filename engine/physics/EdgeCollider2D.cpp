/*
 * Builds a row of two-sided Box2D edges from the point list, one fixture per segment, and reports
 * a size value that changes when the points do.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/data/Registry.h"

#include <box2d/box2d.h>
#include <cmath>

namespace eng {

void EdgeCollider2D::Register(Registry& r) {
    r.Add<EdgeCollider2D>("EdgeCollider2D").Base<Collider2D>().Field("points", &EdgeCollider2D::points);
}

Vec2 EdgeCollider2D::ShapeSize() const {
    // The count alone would miss a moved point, so a version rises whenever the list differs from
    // the last copy.
    if (points != _seenPoints) {
        _seenPoints = points;
        ++_shapeVersion;
    }
    return {float(_shapeVersion), float(points.size())};
}

b2Fixture* EdgeCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 center, float angle,
                                         Vec2 scale) {
    float cs = std::cos(angle), sn = std::sin(angle);
    auto place = [&](Vec2 p) {
        Vec2 s{p.x * scale.x, p.y * scale.y};
        return b2Vec2(center.x + cs * s.x - sn * s.y, center.y + sn * s.x + cs * s.y);
    };
    b2Fixture* first = nullptr;
    for (size_t i = 1; i < points.size(); ++i) {
        b2Vec2 a = place(points[i - 1]), b = place(points[i]);
        // Skips near-zero segments; the next one still starts at `b`. Fewer than two points give
        // null.
        if ((b - a).Length() <= b2_linearSlop) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(a, b);
        def.shape = &shape;
        b2Fixture* f = body.CreateFixture(&def);
        if (!first) first = f;
    }
    return first;
}

} // namespace eng
