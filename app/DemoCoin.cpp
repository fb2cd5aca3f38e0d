#include "app/DemoCoin.h"

#include "engine/app/Engine.h"
#include "engine/core/Layers.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace vr {

namespace {
/// Slower than this (units per second) counts as still.
constexpr float kStillSpeed = 0.05f;
/// How far below the coin's rim the floor may be and still count as under it.
constexpr float kContactSlack = 0.05f;
} // namespace

void DemoCoin::Register(eng::Registry& r) {
    r.Add<DemoCoin>("DemoCoin")
        .Field("body", &DemoCoin::_body)
        .Field("floor", &DemoCoin::_floor)
        .Field("shadow", &DemoCoin::_shadow)
        .Field("radius", &DemoCoin::_radius)
        .Method("Drop", &DemoCoin::Drop);
}

void DemoCoin::Start() {
    _start = GetTransform().Position();
    if (eng::Transform* s = _shadow.Get()) s->GetGameObject().SetActive(false);
}

void DemoCoin::Update() {
    bool resting = CheckResting();
    if (resting == _resting) return;
    _resting = resting;
    eng::Transform* shadow = _shadow.Get();
    if (!shadow) return;
    if (resting) {
        eng::Vec3 at = GetTransform().Position();
        shadow->SetPosition({at.x, at.y - _radius, shadow->Position().z});
    }
    shadow->GetGameObject().SetActive(resting);
}

bool DemoCoin::CheckResting() {
    eng::Rigidbody2D* body = _body.Get();
    eng::Collider2D* floor = _floor.Get();
    if (!body || !floor || body->Velocity().Length() > kStillSpeed) return false;
    eng::Vec3 at = GetTransform().Position();
    // The coin's own collider may share the floor's layer: look for the floor among the hits.
    eng::RaycastHit2D hits[4];
    int n = eng::Engine::Get().Physics().Raycast({at.x, at.y}, {0, -1}, _radius + kContactSlack,
                                                 eng::Layers::Mask(floor->GetGameObject().Layer()), hits, 4);
    for (int i = 0; i < n; ++i)
        if (hits[i].collider.Get() == floor) return true;
    return false;
}

void DemoCoin::Drop() {
    GetTransform().SetPosition(_start);
    if (eng::Rigidbody2D* body = _body.Get()) {
        body->Stop();
        body->WakeUp();
    }
    _resting = false;
    if (eng::Transform* s = _shadow.Get()) s->GetGameObject().SetActive(false);
}

} // namespace vr
