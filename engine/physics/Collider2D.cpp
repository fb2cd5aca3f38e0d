/*
 * Keeps a collider's Box2D fixtures in step with its transform and fields. Enabling and disabling
 * only join and leave the world; Sync does the building, either on the body of the nearest host or
 * on a static body the collider owns. The _built fields record what the fixtures were made from,
 * so Sync can tell a real change from mere movement. Each fixture carries its collider in its user
 * data, which is how fixtures on a shared host body are told apart.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsBodyHost.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <cmath>

namespace eng {

void Collider2D::Register(Registry& r) {
    r.Add<Collider2D>("Collider2D")
        .Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(this);
}

void Collider2D::OnDisable() {
    // Leaves the world it actually joined, whatever Current() returns by now.
    if (_world) _world->Remove(this);
}

bool Collider2D::OverlapPoint(Vec2 point) {
    // While the world is locked Sync does nothing, and the test uses the shape as last built.
    Sync();
    bool inside = false;
    ForEachFixture([&](b2Fixture* f) { inside = inside || f->TestPoint({point.x, point.y}); });
    return inside;
}

Collider2D* Collider2D::Of(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

b2Fixture* Collider2D::NextFixture(b2Fixture* f) const {
    for (f = f ? f->GetNext() : _body->GetFixtureList(); f; f = f->GetNext())
        if (Of(f) == this) return f;
    return nullptr;
}

// The search starts at the collider's own object, so the nearest usable host wins; one that is
// disabled, being destroyed or without a body is passed over.
PhysicsBodyHost* Collider2D::FindHost() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (auto& c : t->GetGameObject().Components())
            if (auto* host = dynamic_cast<PhysicsBodyHost*>(c.get()))
                if (c->IsActiveAndEnabled() && !c->IsDestroying() && host->HostBody()) return host;
    return nullptr;
}

void Collider2D::DestroyFixture() {
    if (_fixture && _body)
        for (b2Fixture* f = _body->GetFixtureList(); f;) {
            // Read before the destroy, which frees f. The owner test spares other colliders'
            // fixtures on a shared host body.
            b2Fixture* next = f->GetNext();
            if (Of(f) == this) _body->DestroyFixture(f);
            f = next;
        }
    _fixture = nullptr;
    _dirty = true;
}

void Collider2D::DestroyOwnBody() {
    // Destroying the body destroys its fixtures too, so both pointers are cleared below.
    if (_ownsBody && _body) _world->Native().DestroyBody(_body);
    if (_ownsBody) {
        _body = nullptr;
        _fixture = nullptr;
    }
    _ownsBody = false;
    _dirty = true;
}

void Collider2D::Detach() {
    // Must come first: the fixtures are found through _body. A host's body itself is left alone.
    DestroyFixture();
    DestroyOwnBody();
    _body = nullptr;
    _host = nullptr;
}

void Collider2D::Sync() {
    // Box2D does not allow bodies or fixtures to be created or destroyed during a step.
    if (!_world || _world->Native().IsLocked()) return;
    const Transform& t = GetTransform();
    if (!_dirty && t.Version() == _syncedVersion && offset == _builtOffset && ShapeSize() == _builtSize &&
        isTrigger == _builtTrigger)
        return;

    Vec3 lossy = t.LossyScale();
    Vec2 scale{lossy.x, lossy.y};
    float angle = t.Rotation() * kDeg2Rad;
    Vec2 center;
    float localAngle = 0;
    b2Body* body = nullptr;
    PhysicsBodyHost* host = FindHost();
    if (host) {
        if (_ownsBody) DestroyOwnBody();
        body = host->HostBody();
        // Placed relative to the host's object rather than its body, so a body that has not yet caught up
        // with a moved object does not make the shape rebuild.
        auto* hostComponent = dynamic_cast<Component*>(host);
        if (hostComponent && &hostComponent->GetTransform() == &t) {
            center = {offset.x * scale.x, offset.y * scale.y};
        } else if (hostComponent) {
            const Transform& ht = hostComponent->GetTransform();
            float hostAngle = ht.Rotation() * kDeg2Rad;
            Vec2 d = t.TransformPoint(offset) - ht.Position().XY();
            // Turns the world offset back by the host's angle. With the host at 90 degrees, d =
            // (0, 2) becomes (2, 0).
            float cs = std::cos(hostAngle), sn = std::sin(hostAngle);
            center = {cs * d.x + sn * d.y, -sn * d.x + cs * d.y};
            localAngle = angle - hostAngle;
        } else {
            Vec2 worldCenter = t.TransformPoint(offset);
            b2Vec2 local = body->GetLocalPoint({worldCenter.x, worldCenter.y});
            center = {local.x, local.y};
            localAngle = angle - body->GetAngle();
        }
    } else {
        Vec2 pos = t.Position().XY();
        if (!_ownsBody) {
            // Clears fixtures left on a former body before _body is overwritten. It also sets
            // _dirty, which forces the rebuild below, where body and _body are by then equal.
            DestroyFixture();
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {pos.x, pos.y};
            def.angle = angle;
            def.userData.pointer = reinterpret_cast<uintptr_t>(this);
            _body = _world->Native().CreateBody(&def);
            _ownsBody = true;
        } else if (_body->GetPosition() != b2Vec2(pos.x, pos.y) || _body->GetAngle() != angle) {
            _body->SetTransform({pos.x, pos.y}, angle);
        }
        body = _body;
        center = {offset.x * scale.x, offset.y * scale.y};
    }

    // The tolerance keeps rounding in the sine and cosine work from causing rebuilds.
    auto moved = [](Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) > 1e-5f || std::fabs(a.y - b.y) > 1e-5f; };
    bool rebuild = _dirty || body != _body || offset != _builtOffset || ShapeSize() != _builtSize ||
                   isTrigger != _builtTrigger || moved(scale, _builtScale) || moved(center, _builtCenter) ||
                   std::fabs(localAngle - _builtAngle) > 1e-5f;
    // Stored even when nothing is rebuilt, so a plain move is worked through only once.
    _syncedVersion = t.Version();
    _host = host;
    if (!rebuild) return;
    // Has to run while _body is still the old body.
    DestroyFixture();
    _body = body;
    b2FixtureDef def;
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // May be null for a shape without area; the values below are stored all the same, so it is not
    // tried again until something changes.
    _fixture = CreateFixture(*body, def, center, localAngle, scale);
    _builtOffset = offset;
    _builtSize = ShapeSize();
    _builtTrigger = isTrigger;
    _builtScale = scale;
    _builtCenter = center;
    _builtAngle = localAngle;
    _dirty = false;
}

} // namespace eng
