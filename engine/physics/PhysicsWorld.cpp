/*
 * Runs a Box2D world at a fixed rate and answers point and ray queries about its colliders.
 * Advance turns frame time into FixedStep calls. FixedStep and the public queries begin with
 * SyncTransforms, so code that moved an object needs no call of its own first. Queries gather into
 * scratch vectors that the next query overwrites, then copy the results out. Colliders and
 * listeners are held as plain pointers, so they must be removed before they die.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace eng {

static PhysicsWorld* g_current = nullptr;
// Rays asked to go on forever stop here: far beyond any room, short enough for Box2D's float maths.
static constexpr float kMaxRayLength = 1.0e5f;

// Remembers the world it takes over from, so destroying the current world makes that one current
// again.
PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2(0, -9.81f))), _previous(g_current) {
    _contacts = std::make_unique<ContactTracker>(*this);
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Members die in reverse order, `_contacts` before `_world`, so the listener is cleared while
    // both exist.
    _world->SetContactListener(nullptr);
    // Colliders may outlive the world; their pointers into it are cleared without touching Box2D,
    // which frees the bodies itself.
    for (Collider2D* c : _colliders) {
        c->_world = nullptr;
        c->_body = nullptr;
        c->_fixture = nullptr;
        c->_ownsBody = false;
        c->_dirty = true;
    }
    if (g_current == this) g_current = _previous;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

Vec2 PhysicsWorld::Gravity() const {
    b2Vec2 g = _world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) {
    _world->SetGravity({g.x, g.y});
}

void PhysicsWorld::Advance(float deltaTime) {
    // Negative time counts as zero. With the default step the cap is 8 * 0.02 = 0.16 s, so a one
    // second stall runs 8 steps and drops the rest.
    _accumulator =
        std::min(_accumulator + double(std::max(deltaTime, 0.0f)), double(_fixedStep) * kMaxStepsPerFrame);
    // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    while (_accumulator + 1e-7 >= _fixedStep) {
        _accumulator -= _fixedStep;
        FixedStep();
    }
    // The tolerance can leave the remainder slightly below zero, which would give a negative
    // alpha.
    _accumulator = std::max(_accumulator, 0.0);
    float alpha = float(_accumulator / _fixedStep);
    for (size_t i = 0; i < _listeners.size(); ++i)
        _listeners[i]->Interpolate(alpha);
}

void PhysicsWorld::FixedStep() {
    SyncTransforms();
    // Indexing, unlike iterators, stays valid if a call adds a listener and the vector grows.
    for (size_t i = 0; i < _listeners.size(); ++i)
        _listeners[i]->BeforeFixedStep();
    _world->Step(_fixedStep, 8, 3);
    ++_steps;
    for (size_t i = 0; i < _listeners.size(); ++i)
        _listeners[i]->AfterFixedStep();
    _contacts->AfterStep();
}

void PhysicsWorld::SyncTransforms() {
    // Box2D is locked while it steps, and bodies and fixtures cannot be created, destroyed or
    // moved from inside its callbacks.
    if (_world->IsLocked()) return;
    // Listeners go first so bodies are in place before the colliders attached to them are synced.
    for (size_t i = 0; i < _listeners.size(); ++i)
        _listeners[i]->SyncFromTransforms();
    for (size_t i = 0; i < _colliders.size(); ++i)
        _colliders[i]->Sync();
}

void PhysicsWorld::InvalidateColliders() {
    for (Collider2D* c : _colliders)
        c->Invalidate();
}

void PhysicsWorld::DestroyHostBody(b2Body* body) {
    if (!body) return;
    // Destroying the body also frees its fixtures, so attached colliders drop their pointers first
    // and are marked to rebuild at a later sync.
    for (Collider2D* c : _colliders)
        if (c->_body == body && !c->_ownsBody) {
            c->_body = nullptr;
            c->_host = nullptr;
            c->_fixture = nullptr;
            c->_dirty = true;
        }
    _world->DestroyBody(body);
}

void PhysicsWorld::Add(Collider2D* c) {
    if (c->_world) return;
    c->_world = this;
    c->_serial = _nextSerial++;
    c->_dirty = true;
    _colliders.push_back(c);
    c->Sync();
}

void PhysicsWorld::Remove(Collider2D* c) {
    if (c->_world != this) return;
    _contacts->ColliderLeaving(c);
    // Checked again in case the call above already led to this collider's removal.
    if (c->_world != this) return;
    c->Detach();
    c->_world = nullptr;
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), c), _colliders.end());
}

void PhysicsWorld::AddStepListener(PhysicsStepListener* listener) {
    if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
        _listeners.push_back(listener);
}

void PhysicsWorld::RemoveStepListener(PhysicsStepListener* listener) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
}

static Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

static bool InMask(const Collider2D* c, uint32_t mask) {
    return Layers::InMask(c->GetGameObject().Layer(), mask);
}

// [SECTION] Queries

int PhysicsWorld::CollectAtPoint(Vec2 point, uint32_t mask) {
    struct Query : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (c && InMask(c, mask) && f->TestPoint(p)) out->push_back(c);
            return true;
        }
    } q;
    q.p = {point.x, point.y};
    q.mask = mask;
    q.out = &_pointScratch;
    _pointScratch.clear();
    b2AABB box;
    // The tiny box only finds candidates through Box2D's broad phase; TestPoint above makes the
    // exact decision.
    box.lowerBound = q.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.p + b2Vec2(1e-4f, 1e-4f);
    _world->QueryAABB(&q, box);
    // Sorting by serial gives joining order and also puts repeats side by side, which std::unique
    // needs.
    std::sort(_pointScratch.begin(), _pointScratch.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->_serial < b->_serial; });
    // A collider made of several shapes is reported once.
    _pointScratch.erase(std::unique(_pointScratch.begin(), _pointScratch.end()), _pointScratch.end());
    return int(_pointScratch.size());
}

int PhysicsWorld::OverlapPoint(Vec2 point, uint32_t mask, Collider2D** out, int max) {
    SyncTransforms();
    // A negative `max` counts as zero, so nothing is written.
    int n = std::min(CollectAtPoint(point, mask), std::max(max, 0));
    std::copy_n(_pointScratch.begin(), n, out);
    return n;
}

int PhysicsWorld::CollectHits(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    _hitScratch.clear();
    Vec2 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance also becomes a point query.
    bool pointQuery = dir == Vec2{} || !(distance > 0);
    // Colliders containing the origin: Box2D's ray test never reports a shape the ray starts inside.
    CollectAtPoint(origin, mask);
    for (Collider2D* c : _pointScratch) {
        RaycastHit2D& h = _hitScratch.emplace_back();
        h.point = origin;
        h.normal = -dir;
        h.collider = c;
        h.gameObject = &c->GetGameObject();
    }
    if (pointQuery) return int(_hitScratch.size());

    float length = std::isfinite(distance) ? distance : kMaxRayLength;
    struct Cast : b2RayCastCallback {
        PhysicsWorld* self;
        uint32_t mask;
        float length;
        size_t inside;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            Collider2D* c = ColliderOf(f);
            // Returning -1 makes Box2D ignore the fixture, while 1 carries on with the ray at full
            // length, so hits arrive in no particular order.
            if (!c || !InMask(c, mask)) return -1;
            auto& hits = self->_hitScratch;
            // A collider of several shapes can contain the origin in one and be met by the ray in
            // another; its hit at distance 0 stands.
            for (size_t i = 0; i < inside; ++i)
                if (hits[i].collider.Get() == c) return 1;
            RaycastHit2D& h = hits.emplace_back();
            h.point = {p.x, p.y};
            h.normal = {n.x, n.y};
            h.fraction = fraction;
            h.distance = fraction * length;
            h.collider = c;
            h.gameObject = &c->GetGameObject();
            return 1;
        }
    } cast;
    cast.self = this;
    cast.mask = mask;
    cast.length = length;
    cast.inside = _hitScratch.size();
    Vec2 end = origin + dir * length;
    _world->RayCast(&cast, {origin.x, origin.y}, {end.x, end.y});
    // Only the ray hits are sorted; those containing the origin stay in front in joining order.
    // Equal distances fall back to the serial, which keeps results repeatable.
    std::stable_sort(_hitScratch.begin() + long(cast.inside), _hitScratch.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) {
                         if (a.distance != b.distance) return a.distance < b.distance;
                         return a.collider->_serial < b.collider->_serial;
                     });
    // A collider made of several shapes keeps only its nearest hit.
    for (size_t i = cast.inside + 1; i < _hitScratch.size();) {
        bool seen = false;
        for (size_t j = cast.inside; j < i && !seen; ++j)
            seen = _hitScratch[j].collider.Get() == _hitScratch[i].collider.Get();
        if (seen)
            _hitScratch.erase(_hitScratch.begin() + long(i));
        else
            ++i;
    }
    return int(_hitScratch.size());
}

int PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask, RaycastHit2D* out,
                          int max) {
    SyncTransforms();
    int n = std::min(CollectHits(origin, direction, distance, mask), std::max(max, 0));
    std::copy_n(_hitScratch.begin(), n, out);
    return n;
}

RaycastHit2D PhysicsWorld::RaycastFirst(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
    SyncTransforms();
    if (CollectHits(origin, direction, distance, mask) == 0) return {};
    return _hitScratch.front();
}

} // namespace eng
