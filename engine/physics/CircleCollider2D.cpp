/*
 * Builds the circle fixture that Collider2D::Sync asks for; the angle is ignored because turning a
 * circle changes nothing.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/data/Registry.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace eng {

void CircleCollider2D::Register(Registry& r) {
    r.Add<CircleCollider2D>("CircleCollider2D").Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 center, float, Vec2 scale) {
    // Radius 0.5 at scale (-3, 2) gives 1.5.
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (!(r > 0)) return nullptr;
    b2CircleShape shape;
    shape.m_p = {center.x, center.y};
    shape.m_radius = r;
    // Box2D clones the shape, so a local one is enough.
    def.shape = &shape;
    return body.CreateFixture(&def);
}

} // namespace eng
