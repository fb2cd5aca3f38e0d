#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

/// One collider met by a ray or point query: where, facing which way, how far along, and what was hit.
struct RaycastHit2D {
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    /// Distance as a fraction of the query's length (0 for hits at the origin).
    float fraction = 0;
    Ref<Collider2D> collider;
    Ref<GameObject> gameObject;
    explicit operator bool() const { return collider.Get() != nullptr; }
};

} // namespace eng
