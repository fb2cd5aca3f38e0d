#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsBodyHost.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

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
    if (_world) _world->Remove(this);
}

bool Collider2D::OverlapPoint(Vec2 point) {
    Sync();
    return _fixture && _fixture->TestPoint({point.x, point.y});
}

PhysicsBodyHost* Collider2D::FindHost() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        for (auto& c : t->GetGameObject().Components())
            if (auto* host = dynamic_cast<PhysicsBodyHost*>(c.get()))
                if (c->IsActiveAndEnabled() && !c->IsDestroying() && host->HostBody()) return host;
    return nullptr;
}

void Collider2D::DestroyFixture() {
    if (_fixture && _body) _body->DestroyFixture(_fixture);
    _fixture = nullptr;
    _dirty = true;
}

void Collider2D::DestroyOwnBody() {
    if (_ownsBody && _body) _world->Native().DestroyBody(_body);
    if (_ownsBody) {
        _body = nullptr;
        _fixture = nullptr;
    }
    _ownsBody = false;
    _dirty = true;
}

void Collider2D::Detach() {
    DestroyFixture();
    DestroyOwnBody();
    _body = nullptr;
}

void Collider2D::Sync() {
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
    if (PhysicsBodyHost* host = FindHost()) {
        if (_ownsBody) DestroyOwnBody();
        body = host->HostBody();
        Vec2 worldCenter = t.TransformPoint(offset);
        b2Vec2 local = body->GetLocalPoint({worldCenter.x, worldCenter.y});
        center = {local.x, local.y};
        localAngle = angle - body->GetAngle();
    } else {
        Vec2 pos = t.Position().XY();
        if (!_ownsBody) {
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

    bool rebuild = _dirty || body != _body || offset != _builtOffset || ShapeSize() != _builtSize ||
                   isTrigger != _builtTrigger || scale != _builtScale || center != _builtCenter ||
                   localAngle != _builtAngle;
    _syncedVersion = t.Version();
    if (!rebuild) return;
    DestroyFixture();
    _body = body;
    b2FixtureDef def;
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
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
