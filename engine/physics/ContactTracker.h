#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <box2d/b2_world_callbacks.h>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace eng {

class Collider2D;
class PhysicsWorld;

/// Keeps the pairs of colliders that touch and tells their objects' handlers when a pair begins and ends.
///
/// Pairs are compared after each fixed step and reported then, never from inside Box2D. Box2D finds the
/// pairs with a dynamic body; a trigger meeting a collider where neither has a dynamic body (objects moved
/// by code or tweens, kinematic bodies) is found here by bounding box, then shape. Each pair is entered and
/// exited once however many shapes it is made of. A collider leaving the world (switched off, its object
/// deactivated or destroyed) ends its pairs at once: the handlers still live on either side hear the exit.
/// A pair with an object already marked for destruction is not entered.
class ContactTracker : public b2ContactListener {
public:
    explicit ContactTracker(PhysicsWorld& world);
    ~ContactTracker() override;
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    /// Compares the pairs touching now with those after the last step and reports each change.
    void AfterStep();
    /// Ends every pair of a collider that is leaving the world, telling live handlers.
    void ColliderLeaving(Collider2D* collider);
    /// True while the two colliders are reported as touching (or overlapping, for triggers).
    bool Touching(const Collider2D& a, const Collider2D& b) const;

    void BeginContact(b2Contact* contact) override;

private:
    using Key = std::pair<uint64_t, uint64_t>;
    // Where a contact began; `normal` points from `a` toward `b`, `relativeVelocity` is a's minus b's.
    struct Impact {
        Vec2 point, normal, relativeVelocity;
    };
    struct Found {
        Key key;
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        Impact impact;
    };
    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;
        bool announced = false;
        uint64_t id = 0;
        Impact impact;
    };
    struct Event {
        Key key;
        uint64_t id;
        bool enter;
        Pair pair;
    };

    static Key KeyOf(const Collider2D* a, const Collider2D* b);
    void CollectBox2D();
    void CollectManualTriggers();
    void Add(Collider2D* a, Collider2D* b, bool trigger, const Impact& impact);
    void Deliver(std::vector<Event>& events);
    static void Tell(const Pair& pair, bool enter);

    PhysicsWorld& _world;
    std::map<Key, Pair> _pairs;
    std::map<Key, Impact> _impacts;
    std::vector<Found> _found;
    uint64_t _nextId = 1;
};

} // namespace eng
