/*
 * Keeps a Box2D body and its object's transform in step in both directions. SyncFromTransforms
 * carries placements changed by code into the body; after a step, AfterFixedStep or Interpolate
 * writes the body's placement back. Remember notes the transform's version after each exchange, so
 * a write made here is not taken for a move by other code. MovePosition and MoveRotation store a
 * target that BeforeFixedStep turns into a velocity for one step. Public angles are in degrees,
 * those kept for Box2D in radians.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

#include <box2d/box2d.h>
#include <cmath>

namespace eng {

void Rigidbody2D::Register(Registry& r) {
    r.Add<Rigidbody2D>("Rigidbody2D")
        .Enum("bodyType", &Rigidbody2D::bodyType,
              {{"Dynamic", BodyType::Dynamic},
               {"Kinematic", BodyType::Kinematic},
               {"Static", BodyType::Static}})
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("mass", &Rigidbody2D::mass)
        .Field("linearDrag", &Rigidbody2D::linearDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Field("interpolate", &Rigidbody2D::interpolate)
        .Method("SetDynamic", &Rigidbody2D::SetDynamic)
        .Method("SetKinematic", &Rigidbody2D::SetKinematic)
        .Method("SetStatic", &Rigidbody2D::SetStatic)
        .Method("Stop", &Rigidbody2D::Stop)
        .Method("WakeUp", &Rigidbody2D::WakeUp)
        .Method("Sleep", &Rigidbody2D::Sleep);
}

static b2BodyType NativeType(Rigidbody2D::BodyType t) {
    switch (t) {
    case Rigidbody2D::BodyType::Kinematic:
        return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

// The tolerance grows with `a` but never drops below 1e-5: around 500 it is 0.005, around 0.2 it
// is 0.00001.
static bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a));
}
static bool Near(Vec2 a, Vec2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

void Rigidbody2D::OnEnable() {
    _world = PhysicsWorld::Current();
    if (!_world || _body) return;
    const Transform& t = GetTransform();
    b2BodyDef def;
    def.type = NativeType(bodyType);
    Vec2 p = t.Position().XY();
    def.position = {p.x, p.y};
    def.angle = t.Rotation() * kDeg2Rad;
    // Velocities set or saved while there was no body carry over to the new one.
    def.linearVelocity = {_velocity.x, _velocity.y};
    def.angularVelocity = _angularVelocity * kDeg2Rad;
    def.gravityScale = gravityScale;
    def.linearDamping = linearDrag;
    def.angularDamping = angularDrag;
    def.fixedRotation = freezeRotation;
    _body = _world->Native().CreateBody(&def);
    // Raised here and in OnDisable, so whoever remembers the number can tell that the body they
    // knew is gone.
    ++_generation;
    _massSet = false;
    // Both ends of the interpolation start at the same place, so the first frames do not blend
    // from an old one.
    _prevPosition = _position = p;
    _prevAngle = _angle = def.angle;
    _moving = _turning = false;
    _body->ResetMassData(); // a dynamic body without shapes weighs 1 until its colliders join it
    Remember(t);
    ApplySettings();
    _world->AddStepListener(this);
    _world->InvalidateColliders();
}

void Rigidbody2D::OnDisable() {
    if (!_body) return;
    // Read while `_body` is still set; afterwards the getters would only return the stored values.
    _velocity = Velocity();
    _angularVelocity = AngularVelocity();
    if (_moving) _velocity = _heldVelocity;
    if (_turning) _angularVelocity = _heldAngularVelocity * kRad2Deg;
    b2Body* body = _body;
    // Cleared before the body is destroyed, so calls arriving during the teardown find no body.
    _body = nullptr;
    ++_generation;
    _world->RemoveStepListener(this);
    _world->DestroyHostBody(body);
    _world->InvalidateColliders();
}

void Rigidbody2D::ApplySettings() {
    if (!_body) return;
    b2BodyType type = NativeType(bodyType);
    if (_body->GetType() != type) _body->SetType(type);
    if (_body->GetGravityScale() != gravityScale) _body->SetGravityScale(gravityScale);
    if (_body->GetLinearDamping() != linearDrag) _body->SetLinearDamping(linearDrag);
    if (_body->GetAngularDamping() != angularDrag) _body->SetAngularDamping(angularDrag);
    if (_body->IsFixedRotation() != freezeRotation) _body->SetFixedRotation(freezeRotation);
    if (type != b2_dynamicBody) return;
    // Mass is settled last because changing the type or fixed rotation makes Box2D recompute it
    // from the shapes.
    b2MassData md;
    _body->GetMassData(&md);
    if (mass <= 0) {
        // Box2D recomputes the mass from the shapes whenever they change; an override from before is undone.
        if (_massSet) _body->ResetMassData();
        _massSet = false;
        return;
    }
    // Compares with the body's actual mass, so the override is put back after Box2D has recomputed
    // it for a changed shape.
    if (Near(md.mass, mass)) return;
    // Keep the shapes' centre and spread of mass, scaled to the wanted total.
    float centred = md.I - md.mass * b2Dot(md.center, md.center);
    float ratio = md.mass > 0 ? mass / md.mass : 1;
    md.I = centred * ratio + mass * b2Dot(md.center, md.center);
    md.mass = mass;
    _body->SetMassData(&md);
    _massSet = true;
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType = type;
    ApplySettings();
}

Vec2 Rigidbody2D::Velocity() const {
    if (!_body) return _velocity;
    if (_moving) return _heldVelocity;
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    // Stored even without a body, so the next OnEnable starts with it.
    _velocity = v;
    if (_moving) _heldVelocity = v;
    if (_body && !_moving) _body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (!_body) return _angularVelocity;
    return (_turning ? _heldAngularVelocity : _body->GetAngularVelocity()) * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_turning) _heldAngularVelocity = degreesPerSecond * kDeg2Rad;
    if (_body && !_turning) _body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::Stop() {
    SetVelocity({});
    SetAngularVelocity(0);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (!_body) return;
    // Colliders that have not yet joined the body would leave it with the wrong mass.
    if (mass <= 0) _world->SyncTransforms();
    // An impulse is divided by the mass at once, so an edited `mass` must reach the body first. On
    // mass 2, an impulse of 6 adds 3 to the speed immediately, while a force of 6 adds 0.06 over a
    // 0.02 s step.
    ApplySettings();
    if (mode == ForceMode::Impulse)
        _body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        _body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!_body) return;
    // Unlike AddForce this syncs even with a set mass, because inertia still depends on how the
    // shapes are spread.
    _world->SyncTransforms();
    ApplySettings();
    if (mode == ForceMode::Impulse)
        _body->ApplyAngularImpulse(torque, true);
    else
        _body->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Without a body the request is dropped. A later call before the step replaces the target.
    _moving = _body != nullptr;
    _moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    _turning = _body != nullptr;
    _turnTarget = degrees * kDeg2Rad;
}

Vec2 Rigidbody2D::Position() const {
    // With a body this is the simulated position, which an interpolated transform trails behind.
    if (!_body) return GetTransform().Position().XY();
    b2Vec2 p = _body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    return _body ? _body->GetAngle() * kRad2Deg : GetTransform().Rotation();
}

float Rigidbody2D::Mass() const {
    if (!_body) return 0;
    // Lets waiting colliders join and applies edited settings before reading. Box2D reports 0 for
    // static and kinematic bodies.
    _world->SyncTransforms();
    const_cast<Rigidbody2D*>(this)->ApplySettings();
    return _body->GetMass();
}

bool Rigidbody2D::IsAwake() const {
    return _body && _body->IsAwake();
}

void Rigidbody2D::Sleep() {
    if (_body) _body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

// Must follow each read or write of the transform. Local values are kept beside world ones so that
// SyncFromTransforms can tell a moved parent from a moved object.
void Rigidbody2D::Remember(const Transform& t) {
    _seenVersion = t.Version();
    _seenParent = t.Parent();
    _seenPosition = t.Position().XY();
    _seenRotation = t.Rotation();
    _seenLocalPosition = t.LocalPosition();
    _seenLocalRotation = t.LocalRotation();
}

void Rigidbody2D::SyncFromTransforms() {
    if (!_body) return;
    const Transform& t = GetTransform();
    if (t.Version() == _seenVersion) return;
    Vec2 p = t.Position().XY();
    float rot = t.Rotation();
    // A new version with practically the same placement leaves the body undisturbed.
    if (!Near(p, _seenPosition) || !Near(rot, _seenRotation)) {
        Vec3 local = t.LocalPosition();
        bool carried = t.Parent() == _seenParent && Near(local.x, _seenLocalPosition.x) &&
                       Near(local.y, _seenLocalPosition.y) && Near(t.LocalRotation(), _seenLocalRotation);
        if (carried) {
            // A moving parent takes the body along without undoing the motion of its own since the last step.
            Vec2 d = p - _seenPosition;
            float turn = (rot - _seenRotation) * kDeg2Rad;
            // If the transform was last seen at 10 while the body is at 10.4, a parent moving 3 to
            // the right takes the body to 13.4.
            b2Vec2 bp = _body->GetPosition();
            _body->SetTransform({bp.x + d.x, bp.y + d.y}, _body->GetAngle() + turn);
            _prevPosition += d;
            _position += d;
            _prevAngle += turn;
            _angle += turn;
        } else {
            _body->SetTransform({p.x, p.y}, rot * kDeg2Rad);
            // A placement by code is a jump: with both ends equal, Interpolate does not sweep
            // across from the old spot.
            _prevPosition = _position = p;
            _prevAngle = _angle = rot * kDeg2Rad;
        }
        // SetTransform does not wake a body, so a sleeping one would hang where it was put.
        if (_body->GetType() == b2_dynamicBody) _body->SetAwake(true);
    }
    Remember(t);
}

void Rigidbody2D::BeforeFixedStep() {
    if (!_body) return;
    ApplySettings();
    float dt = _world->FixedDeltaTime();
    if (_moving) {
        b2Vec2 v = _body->GetLinearVelocity();
        // Saved before being overwritten, so that AfterFixedStep can restore it.
        _heldVelocity = {v.x, v.y};
        b2Vec2 p = _body->GetPosition();
        // The speed that covers the gap in one step: 0.1 units in 0.02 s needs 5 units per second.
        _body->SetLinearVelocity({(_moveTarget.x - p.x) / dt, (_moveTarget.y - p.y) / dt});
        _body->SetAwake(true);
    }
    if (_turning) {
        _heldAngularVelocity = _body->GetAngularVelocity();
        // The difference is not wrapped: from 350 degrees a target of 10 turns back by 340, not
        // forward by 20.
        _body->SetAngularVelocity((_turnTarget - _body->GetAngle()) / dt);
        _body->SetAwake(true);
    }
}

void Rigidbody2D::AfterFixedStep() {
    if (!_body) return;
    if (_moving || _turning) {
        // Kinematic bodies are put exactly on the target; a dynamic one stays where the step left
        // it, perhaps stopped by a contact.
        if (_body->GetType() == b2_kinematicBody)
            _body->SetTransform(_moving ? b2Vec2(_moveTarget.x, _moveTarget.y) : _body->GetPosition(),
                                _turning ? _turnTarget : _body->GetAngle());
        if (_moving) _body->SetLinearVelocity({_heldVelocity.x, _heldVelocity.y});
        if (_turning) _body->SetAngularVelocity(_heldAngularVelocity);
        _moving = _turning = false;
    }
    // The old end must be saved before the new placement replaces it.
    _prevPosition = _position;
    _prevAngle = _angle;
    b2Vec2 p = _body->GetPosition();
    _position = {p.x, p.y};
    _angle = _body->GetAngle();
    // A transform changed during the step is left alone, and the next sync takes it into the body.
    if (!interpolate && GetTransform().Version() == _seenVersion) WriteTransform(_position, _angle);
}

void Rigidbody2D::Interpolate(float alpha) {
    if (!_body || !interpolate) return;
    // An object moved since the body last wrote it is taken at the next sync, not overwritten.
    if (GetTransform().Version() != _seenVersion) return;
    // Shows a point between the last two steps: from 10 to 10.4 with alpha 0.25 gives 10.1.
    WriteTransform(Lerp(_prevPosition, _position, alpha), Lerp(_prevAngle, _angle, alpha));
}

void Rigidbody2D::WriteTransform(Vec2 position, float angle) {
    Transform& t = GetTransform();
    Vec3 p = t.Position();
    // Writes only what differs and keeps the object's own z, which Box2D knows nothing about.
    if (p.x != position.x || p.y != position.y) t.SetPosition({position.x, position.y, p.z});
    float degrees = angle * kRad2Deg;
    if (std::fabs(t.Rotation() - degrees) > 1e-4f) t.SetRotation(degrees);
    Remember(t);
}

} // namespace eng
