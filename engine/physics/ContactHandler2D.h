#pragma once

namespace eng {

class Collider2D;
struct Collision2D;

/// A component told when one of its object's colliders (or a collider on its body) starts and stops
/// touching another, non-trigger collider.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

/// A component told when one of its object's colliders (or a collider on its body) starts and stops
/// overlapping another where either is a trigger.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

} // namespace eng
