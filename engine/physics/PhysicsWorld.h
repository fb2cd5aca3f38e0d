#pragma once
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class b2World;
class b2Body;

namespace eng {

class Collider2D;
class ContactTracker;

/// Told around every fixed physics step (rigid bodies push and pull placements, contacts are reported).
class PhysicsStepListener {
public:
    virtual ~PhysicsStepListener() = default;
    /// Before colliders are brought up to date (for a step or a query): placements changed by code go in.
    virtual void SyncFromTransforms() {}
    virtual void BeforeFixedStep() {}
    virtual void AfterFixedStep() {}
    /// After a frame's steps: `alpha` is how far the frame's time lies between the last step and the next.
    virtual void Interpolate(float /*alpha*/) {}
};

/// The 2D physics world on Box2D: every enabled collider, the fixed-rate step, and point and ray queries.
///
/// Queries write into buffers the caller owns and allocate nothing once the world's scratch space has grown
/// to the scene's size. Every query first brings moved colliders up to date, so objects moved by code or
/// tweens are found where they are now.
class PhysicsWorld {
public:
    static constexpr float kDefaultFixedStep = 1.0f / 50.0f;
    /// Frame time beyond this many fixed steps is dropped (a long stall does not run physics for seconds).
    static constexpr int kMaxStepsPerFrame = 8;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world colliders join when they are enabled (the most recently created one still alive).
    static PhysicsWorld* Current();

    b2World& Native() { return *_world; }
    Vec2 Gravity() const;
    void SetGravity(Vec2 g);
    float FixedDeltaTime() const { return _fixedStep; }
    void SetFixedDeltaTime(float seconds) { _fixedStep = seconds > 0 ? seconds : kDefaultFixedStep; }

    /// Adds a frame's time and runs as many fixed steps as it covers.
    void Advance(float deltaTime);
    /// One fixed step: colliders brought up to date, listeners told before and after the Box2D step.
    void FixedStep();
    /// Fixed steps run since the world was made.
    uint64_t StepCount() const { return _steps; }

    /// Brings every collider whose object moved, or whose shape fields changed, up to date in Box2D.
    void SyncTransforms();
    /// Makes every collider look again for its body host and rebuild at the next sync.
    void InvalidateColliders();
    /// Destroys a host's body after detaching every collider fixed to it.
    void DestroyHostBody(b2Body* body);

    /// Every collider on a layer in `mask` that contains `point`, in the order they joined the world; returns
    /// how many were written (at most `max`).
    int OverlapPoint(Vec2 point, uint32_t mask, Collider2D** out, int max);
    /// Every collider on a layer in `mask` that the ray meets within `distance`, nearest first; a collider
    /// containing the origin is hit at distance 0. A zero direction (or distance) is a point query at the
    /// origin: every hit at distance 0, in the order colliders joined the world.
    int Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, RaycastHit2D* out, int max);
    /// The nearest hit of Raycast, or an empty hit.
    RaycastHit2D RaycastFirst(Vec2 origin, Vec2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              uint32_t mask = Layers::Everything);

    void AddStepListener(PhysicsStepListener* listener);
    void RemoveStepListener(PhysicsStepListener* listener);
    /// The colliders in the world, in the order they joined it.
    const std::vector<Collider2D*>& Colliders() const { return _colliders; }
    /// Collision and trigger pairs, reported to handlers after each step.
    ContactTracker& Contacts() { return *_contacts; }

private:
    friend class Collider2D;
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    int CollectAtPoint(Vec2 point, uint32_t mask);
    int CollectHits(Vec2 origin, Vec2 direction, float distance, uint32_t mask);

    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactTracker> _contacts;
    std::vector<Collider2D*> _colliders;
    std::vector<Collider2D*> _pointScratch;
    std::vector<RaycastHit2D> _hitScratch;
    std::vector<PhysicsStepListener*> _listeners;
    float _fixedStep = kDefaultFixedStep;
    double _accumulator = 0;
    uint64_t _steps = 0;
    uint64_t _nextSerial = 1;
    PhysicsWorld* _previous = nullptr;
};

} // namespace eng
