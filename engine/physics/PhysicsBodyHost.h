#pragma once

class b2Body;

namespace eng {

/// A component that owns a Box2D body the colliders of its object and its children attach to.
///
/// Colliders look for the nearest enabled host up their hierarchy; without one each collider is a static body
/// of its own. A host that appears, disappears or replaces its body calls PhysicsWorld::InvalidateColliders,
/// and destroys its body through PhysicsWorld::DestroyHostBody so attached colliders let go of it first.
class PhysicsBodyHost {
public:
    virtual ~PhysicsBodyHost() = default;
    /// The body to attach to, or null while it has none.
    virtual b2Body* HostBody() = 0;
};

} // namespace eng
