#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace eng {

void RegisterPhysicsTypes(Registry& registry) {
    Collider2D::Register(registry);
    BoxCollider2D::Register(registry);
    CircleCollider2D::Register(registry);
}

} // namespace eng
