#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace eng {

class Registry;
class PhysicsWorld;
class PhysicsBodyHost;

/// Base of the 2D colliders: a shape placed on its object, in the physics world while it is enabled and its
/// object is live.
///
/// Without a body host up its hierarchy a collider is static: its own Box2D body follows the object's world
/// position, rotation and scale whenever the transform changed. Changing `offset`, `isTrigger` or a shape
/// field at run time takes effect at the next query or step.
class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = false;

    static void Register(Registry& r);

    /// True when the collider is in the world and its shape contains `point` (world units).
    bool OverlapPoint(Vec2 point);
    /// Brings the Box2D shape and placement up to date (the world does this before queries and steps).
    void Sync();
    /// Rebuilds the shape at the next sync (and looks again for a body host).
    void Invalidate() { _dirty = true; }

    PhysicsWorld* World() const { return _world; }
    /// The Box2D fixture (the first one of a shape made of several); null while out of the world or while the
    /// shape has no area.
    b2Fixture* Fixture() const { return _fixture; }
    /// The collider a Box2D fixture belongs to.
    static Collider2D* Of(const b2Fixture* fixture);
    /// Calls `fn` for each Box2D fixture of this collider.
    template <class Fn> void ForEachFixture(Fn&& fn) const;
    /// The body the fixture is on: the collider's own static body or its host's.
    b2Body* Body() const { return _body; }
    /// The host the collider is attached to, or null for a static collider.
    PhysicsBodyHost* Host() const { return _host; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The shape's own size fields, compared at each sync to see whether the shape must be rebuilt.
    virtual Vec2 ShapeSize() const = 0;
    /// Adds the shape to `body` with its centre at `center` and turned by `angle` radians in body space,
    /// scaled by the object's world `scale`; returns null when the scaled shape has no area. A shape made of
    /// several pieces adds each with the same `def` and returns the first.
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vec2 center, float angle,
                                     Vec2 scale) = 0;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    PhysicsBodyHost* FindHost() const;
    /// The fixture of this collider after `f` on its body (from the first when `f` is null).
    b2Fixture* NextFixture(b2Fixture* f) const;
    void DestroyFixture();
    void DestroyOwnBody();
    void Detach();

    PhysicsWorld* _world = nullptr;
    uint64_t _serial = 0;
    PhysicsBodyHost* _host = nullptr;
    b2Body* _body = nullptr;
    bool _ownsBody = false;
    b2Fixture* _fixture = nullptr;
    bool _dirty = true;
    unsigned _syncedVersion = 0;
    // What the current fixture was built from.
    Vec2 _builtOffset, _builtSize, _builtScale, _builtCenter;
    float _builtAngle = 0;
    bool _builtTrigger = false;
};

template <class Fn> void Collider2D::ForEachFixture(Fn&& fn) const {
    if (!_fixture) return;
    for (b2Fixture* f = NextFixture(nullptr); f; f = NextFixture(f))
        fn(f);
}

} // namespace eng
