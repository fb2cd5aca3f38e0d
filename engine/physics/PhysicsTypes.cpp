/*
 * Passes one registry through the Register function of each physics component type.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void RegisterPhysicsTypes(Registry& registry) {
    // EdgeCollider2D and PolygonCollider2D name Collider2D as their base in their own Register, so
    // it goes in ahead of them.
    Collider2D::Register(registry);
    BoxCollider2D::Register(registry);
    CircleCollider2D::Register(registry);
    PolygonCollider2D::Register(registry);
    EdgeCollider2D::Register(registry);
    Rigidbody2D::Register(registry);
    DistanceJoint2D::Register(registry);
    PhysicsSettings::Register(registry);
}

} // namespace eng
