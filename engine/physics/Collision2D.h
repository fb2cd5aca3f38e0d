#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

/// What one side of a collision is told: the other collider, its object and body, and where they met.
struct Collision2D {
    /// The other side's collider.
    Ref<Collider2D> collider;
    /// This side's own collider.
    Ref<Collider2D> otherCollider;
    /// The other side's object.
    Ref<GameObject> gameObject;
    /// The body the other collider is attached to; empty for a collider without one.
    Ref<Rigidbody2D> rigidbody;
    /// A world point where the shapes touched when the contact began.
    Vec2 point;
    /// Unit normal at the contact, pointing from the other collider toward this one.
    Vec2 normal;
    /// This side's velocity minus the other's as the contact began (before the collision was resolved).
    Vec2 relativeVelocity;
};

} // namespace eng
