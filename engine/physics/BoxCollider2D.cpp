/*
 * Builds the rectangle fixture that Collider2D::Sync asks for, from the size scaled by the object.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/data/Registry.h"

#include <box2d/box2d.h>
#include <cmath>

namespace eng {

void BoxCollider2D::Register(Registry& r) {
    r.Add<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 center, float angle,
                                        Vec2 scale) {
    // Mirrored scales still give positive half extents: size 2 at scale -3 gives 3.
    float hx = std::fabs(size.x * scale.x) * 0.5f;
    float hy = std::fabs(size.y * scale.y) * 0.5f;
    // The negated test also refuses NaN.
    if (!(hx > 0 && hy > 0)) return nullptr;
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, {center.x, center.y}, angle);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

} // namespace eng
