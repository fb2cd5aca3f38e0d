/*
 * Turns Box2D contacts and hand-made overlap tests into one enter and one exit per pair of
 * colliders. During a step BeginContact only notes how each contact started. AfterStep then
 * gathers what touches now, compares it with _pairs, and passes the differences to Deliver, which
 * calls the handlers through Tell. Handlers may disable or destroy colliders and so re-enter
 * ColliderLeaving, which is why events are copies, pairs carry ids, and each target is checked
 * again just before its call. Inside the tracker a is the collider with the lower serial.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace eng {

ContactTracker::ContactTracker(PhysicsWorld& world) : _world(world) {
    // Box2D holds a single contact listener per world, so this takes that place.
    _world.Native().SetContactListener(this);
}

ContactTracker::~ContactTracker() = default;

// Gives the same key whichever way round the colliders come: serials 7 and 3 make {3, 7} both
// times.
ContactTracker::Key ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) {
    return a->_serial < b->_serial ? Key{a->_serial, b->_serial} : Key{b->_serial, a->_serial};
}

static Vec2 V(b2Vec2 v) {
    return {v.x, v.y};
}

// Runs inside the Box2D step, before the solver changes the velocities, so the approach speed can
// still be read here. No handler is called from here because the world is locked.
void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = Collider2D::Of(contact->GetFixtureA());
    Collider2D* b = Collider2D::Of(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    Impact impact;
    int points = contact->GetManifold()->pointCount;
    // Sensor contacts have no manifold points, so the position of the first body is used instead.
    impact.point = points > 0 ? V(m.points[0]) : V(contact->GetFixtureA()->GetBody()->GetPosition());
    if (points > 1) impact.point = (impact.point + V(m.points[1])) * 0.5f;
    impact.normal = V(m.normal);
    b2Vec2 p{impact.point.x, impact.point.y};
    impact.relativeVelocity = V(contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                                contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(p));
    // Box2D's normal runs from fixture A to fixture B; both vectors are flipped when A is not the
    // collider with the lower serial.
    if (KeyOf(a, b).first != a->_serial) {
        impact.normal = -impact.normal;
        impact.relativeVelocity = -impact.relativeVelocity;
    }
    // emplace keeps the first entry, so a pair that begins several contacts in one step reports
    // the earliest.
    _impacts.emplace(KeyOf(a, b), impact);
}

// Stores a find with the lower serial as a. A normal of (1, 0) from serial 7 to serial 3 is kept
// as (-1, 0) from 3 to 7.
void ContactTracker::Add(Collider2D* a, Collider2D* b, bool trigger, const Impact& impact) {
    if (b->_serial < a->_serial) {
        std::swap(a, b);
        _found.push_back(
            {KeyOf(a, b), a, b, trigger, {impact.point, -impact.normal, -impact.relativeVelocity}});
        return;
    }
    _found.push_back({KeyOf(a, b), a, b, trigger, impact});
}

void ContactTracker::CollectBox2D() {
    for (b2Contact* c = _world.Native().GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        Collider2D* a = Collider2D::Of(c->GetFixtureA());
        Collider2D* b = Collider2D::Of(c->GetFixtureB());
        if (!a || !b || a == b) continue;
        Impact impact;
        // Impacts are stored in key order, so this one is turned back to the contact's own fixture
        // order; Add then turns it again if needed.
        if (auto it = _impacts.find(KeyOf(a, b)); it != _impacts.end()) {
            impact = it->second;
            if (KeyOf(a, b).first != a->_serial) {
                impact.normal = -impact.normal;
                impact.relativeVelocity = -impact.relativeVelocity;
            }
        } else {
            // The contact began before the last step, so its impact has been cleared. The approach
            // velocity is no longer known and keeps its default.
            b2WorldManifold m;
            c->GetWorldManifold(&m);
            impact.point = c->GetManifold()->pointCount > 0 ? V(m.points[0]) : Vec2{};
            impact.normal = V(m.normal);
        }
        Add(a, b, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(), impact);
    }
}

void ContactTracker::CollectManualTriggers() {
    // Box2D makes no contacts unless a dynamic body takes part.
    struct Query : b2QueryCallback {
        ContactTracker* self;
        Collider2D* sensor;
        b2Fixture* fixture;
        int child;
        bool ReportFixture(b2Fixture* other) override {
            Collider2D* o = Collider2D::Of(other);
            b2Body* body = other->GetBody();
            // Pairs with a dynamic body are left to Box2D's own contact list. Returning true
            // carries on with the query.
            if (!o || o == sensor || body == fixture->GetBody() || body->GetType() == b2_dynamicBody)
                return true;
            // The query compares only enlarged bounding boxes, so the shapes themselves must be
            // tested.
            for (int i = 0; i < other->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(fixture->GetShape(), child, other->GetShape(), i,
                                  fixture->GetBody()->GetTransform(), body->GetTransform())) {
                    b2AABB box = other->GetAABB(i);
                    Vec2 centre = V(box.GetCenter());
                    // There is no manifold here, so the centre of the other shape's box serves as
                    // the point. Trigger handlers receive only the collider, never these values.
                    self->Add(sensor, o, true, {centre, {}, {}});
                    break;
                }
            return true;
        }
    } q;
    q.self = this;
    for (Collider2D* c : _world.Colliders()) {
        b2Fixture* first = c->Fixture();
        // Starts only from triggers on bodies that are not dynamic. Two such triggers find each
        // other twice, and AfterStep merges the finds.
        if (!first || !first->IsSensor() || first->GetBody()->GetType() == b2_dynamicBody) continue;
        q.sensor = c;
        c->ForEachFixture([&](b2Fixture* f) {
            q.fixture = f;
            for (q.child = 0; q.child < f->GetShape()->GetChildCount(); ++q.child)
                _world.Native().QueryAABB(&q, f->GetAABB(q.child));
        });
    }
}

void ContactTracker::AfterStep() {
    _found.clear();
    CollectBox2D();
    CollectManualTriggers();
    // Only contacts that begin before the next call should find an impact.
    _impacts.clear();
    // The order must match that of _pairs for the merge below. Being stable, the sort leaves the
    // first find of each pair in front, and its impact is the one used.
    std::stable_sort(_found.begin(), _found.end(),
                     [](const Found& x, const Found& y) { return x.key < y.key; });

    std::vector<Event> exits, enters;
    auto foundIt = _found.begin();
    auto pairIt = _pairs.begin();
    // Walks both sorted lists together. With {1,2} and {2,5} found and {1,2} and {1,4} known,
    // {1,2} carries on, {1,4} exits and {2,5} enters.
    while (foundIt != _found.end() || pairIt != _pairs.end()) {
        if (foundIt == _found.end() || (pairIt != _pairs.end() && pairIt->first < foundIt->key)) {
            // A pair whose enter was never delivered gets no exit either.
            if (pairIt->second.announced)
                exits.push_back({pairIt->first, pairIt->second.id, false, pairIt->second});
            pairIt = _pairs.erase(pairIt);
            continue;
        }
        // One entry per pair: shapes made of several pieces touch through several contacts.
        const Found& f = *foundIt;
        bool trigger = false;
        // One sensor piece is enough to make the whole pair a trigger.
        for (; foundIt != _found.end() && foundIt->key == f.key; ++foundIt)
            trigger = trigger || foundIt->trigger;
        if (pairIt != _pairs.end() && pairIt->first == f.key) {
            Pair& p = pairIt->second;
            ++pairIt;
            if (p.trigger == trigger) continue;
            // Switched between trigger and solid: the old kind ends, the new one begins.
            if (p.announced) exits.push_back({f.key, p.id, false, p});
            p.trigger = trigger;
            p.announced = false;
            // A fresh id keeps this enter apart from any earlier event with the same key.
            p.id = _nextId++;
            p.impact = f.impact;
            enters.push_back({f.key, p.id, true, p});
            continue;
        }
        Pair p;
        p.a = f.a;
        p.b = f.b;
        p.trigger = trigger;
        p.id = _nextId++;
        p.impact = f.impact;
        // Steps past the new entry to the known pair that was next; otherwise the new pair would
        // look like one that had ended.
        pairIt = std::next(_pairs.emplace_hint(pairIt, f.key, p));
        enters.push_back({f.key, p.id, true, p});
    }
    // All exits go out before the enters, and only once _pairs is complete, since handlers may
    // change it.
    exits.insert(exits.end(), enters.begin(), enters.end());
    Deliver(exits);
}

void ContactTracker::ColliderLeaving(Collider2D* collider) {
    std::vector<Event> exits;
    uint64_t s = collider->_serial;
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->first.first != s && it->first.second != s) {
            ++it;
            continue;
        }
        // The pairs are erased before any handler runs, so a nested call for the same collider
        // cannot report them twice.
        if (it->second.announced) exits.push_back({it->first, it->second.id, false, it->second});
        it = _pairs.erase(it);
    }
    Deliver(exits);
}

bool ContactTracker::Touching(const Collider2D& a, const Collider2D& b) const {
    if (!a._world || !b._world) return false;
    auto it = _pairs.find(KeyOf(&a, &b));
    // Already true while the enter handlers run, and already false while the exit handlers do.
    return it != _pairs.end() && it->second.announced;
}

// Marked for destruction, itself or through a parent.
static bool Doomed(const Collider2D& c) {
    if (c.IsDestroying()) return true;
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().IsDestroying()) return true;
    return false;
}

void ContactTracker::Deliver(std::vector<Event>& events) {
    for (Event& e : events) {
        // Either collider may have been destroyed by a handler called for an earlier event.
        if (!e.pair.a || !e.pair.b) continue;
        if (e.enter) {
            // A handler earlier in the list may have ended this pair already; an object on its way out
            // enters nothing.
            auto it = _pairs.find(e.key);
            // The id matters as well as the key, because the pair may have ended and begun again
            // under the same key. Exits skip this test, their pair being erased or renewed
            // already.
            if (it == _pairs.end() || it->second.id != e.id) continue;
            if (Doomed(*e.pair.a) || Doomed(*e.pair.b)) continue;
            it->second.announced = true;
        }
        Tell(e.pair, e.enter);
    }
}

// The objects one side's handlers sit on: the collider's own and, when different, its body's.
static void HandlerObjects(Collider2D& c, GameObject* out[2]) {
    out[0] = &c.GetGameObject();
    out[1] = nullptr;
    if (auto* host = dynamic_cast<Component*>(c.Host()))
        if (&host->GetGameObject() != out[0]) out[1] = &host->GetGameObject();
}

// Gathers the handlers as Refs before any is called, since a handler may add or remove components
// on the objects being walked.
template <class Handler> static void CollectHandlers(Collider2D& c, std::vector<Ref<Component>>& out) {
    GameObject* objects[2];
    HandlerObjects(c, objects);
    for (GameObject* go : objects)
        if (go)
            for (auto& comp : go->Components())
                if (dynamic_cast<Handler*>(comp.get())) out.emplace_back(comp.get());
}

static bool Live(Component* c) {
    return c && c->IsActiveAndEnabled() && !c->IsDestroying();
}

void ContactTracker::Tell(const Pair& pair, bool enter) {
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = side == 0 ? pair.a.Get() : pair.b.Get();
        Collider2D* other = side == 0 ? pair.b.Get() : pair.a.Get();
        // The handlers on a's side run first and may have destroyed either collider.
        if (!self || !other) return;
        std::vector<Ref<Component>> handlers;
        if (pair.trigger) {
            CollectHandlers<ITriggerHandler2D>(*self, handlers);
            for (auto& ref : handlers) {
                Component* c = ref.Get();
                // Checked before each call, because the previous handler may have disabled or
                // destroyed this one.
                if (!Live(c) || !pair.a || !pair.b) continue;
                auto* h = dynamic_cast<ITriggerHandler2D*>(c);
                if (enter)
                    h->OnTriggerEnter2D(*other);
                else
                    h->OnTriggerExit2D(*other);
            }
            continue;
        }
        Collision2D collision;
        collision.collider = other;
        collision.otherCollider = self;
        collision.gameObject = &other->GetGameObject();
        // Stays empty when the other collider is static or its host is not a Rigidbody2D.
        collision.rigidbody = dynamic_cast<Rigidbody2D*>(other->Host());
        collision.point = pair.impact.point;
        // The stored normal points from a toward b, the velocity is a's minus b's.
        collision.normal = side == 0 ? -pair.impact.normal : pair.impact.normal;
        // If a moves right at 5 into a resting b, a is told (5, 0) and b is told (-5, 0).
        collision.relativeVelocity = side == 0 ? pair.impact.relativeVelocity : -pair.impact.relativeVelocity;
        CollectHandlers<ICollisionHandler2D>(*self, handlers);
        for (auto& ref : handlers) {
            Component* c = ref.Get();
            if (!Live(c) || !pair.a || !pair.b) continue;
            auto* h = dynamic_cast<ICollisionHandler2D*>(c);
            if (enter)
                h->OnCollisionEnter2D(collision);
            else
                h->OnCollisionExit2D(collision);
        }
    }
}

} // namespace eng
