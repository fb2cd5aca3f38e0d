/*
 * Holds a Rigidbody2D at a set distance, or within it, from another body or from a fixed world
 * point. Refresh does all the upkeep: it drops a joint whose bodies have changed, builds a missing
 * one, and pushes changed settings into a live one. It runs on enabling, through
 * SyncFromTransforms and whenever Native is called. For a world point the joint is tied to a
 * static body of its own, _anchorBody, which lasts until the component is disabled.
 */
#include "engine/physics/DistanceJoint2D.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

namespace eng {

void DistanceJoint2D::Register(Registry& r) {
    r.Add<DistanceJoint2D>("DistanceJoint2D")
        .Field("anchor", &DistanceJoint2D::anchor)
        .Field("connectedBody", &DistanceJoint2D::connectedBody)
        .Field("connectedAnchor", &DistanceJoint2D::connectedAnchor)
        .Field("distance", &DistanceJoint2D::distance)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance);
}

void DistanceJoint2D::OnEnable() {
    _world = PhysicsWorld::Current();
    if (!_world) return;
    _world->AddStepListener(this);
    Refresh();
}

void DistanceJoint2D::OnDisable() {
    if (!_world) return;
    // The joint goes before the anchor body, because destroying a body also destroys its joints
    // and would leave _joint dangling.
    Release();
    if (_anchorBody) _world->Native().DestroyBody(_anchorBody);
    _anchorBody = nullptr;
    _world->RemoveStepListener(this);
}

b2DistanceJoint* DistanceJoint2D::Native() {
    Refresh();
    return _joint;
}

void DistanceJoint2D::SyncFromTransforms() {
    Refresh();
}

// True while rb still has the body the joint was built on, judged by the generation noted in
// Build.
static bool SameBody(const Ref<Rigidbody2D>& rb, unsigned generation) {
    return rb && rb->BodyGeneration() == generation && rb->HostBody();
}

void DistanceJoint2D::Release() {
    // Box2D destroys a joint with either of its bodies; only a joint whose bodies both live is still there.
    if (_joint && SameBody(_own, _ownGeneration) && (!_toBody || SameBody(_other, _otherGeneration)))
        _world->Native().DestroyJoint(_joint);
    _joint = nullptr;
}

void DistanceJoint2D::Refresh() {
    if (!_world || !IsActiveAndEnabled() || _world->Native().IsLocked()) return;
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    Rigidbody2D* other = connectedBody.Get();
    // Covers a replaced Rigidbody2D, a recreated body, and a switch between a connected body and a
    // world point.
    if (_joint && (own != _own.Get() || !SameBody(_own, _ownGeneration) || _toBody != (other != nullptr) ||
                   (_toBody && (other != _other.Get() || !SameBody(_other, _otherGeneration)))))
        Release();
    if (!_joint) Build();
    // Build gives up when a body is not ready; the next Refresh tries again.
    if (!_joint) return;

    if (!_toBody) {
        b2Vec2 at{connectedAnchor.x, connectedAnchor.y};
        if (_anchorBody->GetPosition() != at) {
            _anchorBody->SetTransform(at, 0);
            // Moving a static body does not wake what is joined to it, so a sleeping body would
            // stay where it was.
            _joint->GetBodyA()->SetAwake(true);
        }
    }
    if (distance != _builtDistance || maxDistanceOnly != _builtMaxOnly) {
        float d = std::max(distance, b2_linearSlop);
        // Box2D clamps the minimum to the maximum and the other way round. Going from 5 to 2, the
        // maximum would stick at 5 unless the minimum is lowered first.
        _joint->SetMinLength(b2_linearSlop);
        _joint->SetMaxLength(d);
        _joint->SetMinLength(maxDistanceOnly ? b2_linearSlop : d);
        _joint->SetLength(d);
        _builtDistance = distance;
        _builtMaxOnly = maxDistanceOnly;
        _joint->GetBodyA()->SetAwake(true);
    }
}

void DistanceJoint2D::Build() {
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    Rigidbody2D* other = connectedBody.Get();
    // A body cannot be joined to itself, and a connected Rigidbody2D without a body must not fall
    // back to the world point.
    if (!own || !own->HostBody() || (other && !other->HostBody()) || other == own) return;
    b2Body* b;
    if (other) {
        b = other->HostBody();
    } else {
        if (!_anchorBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {connectedAnchor.x, connectedAnchor.y};
            _anchorBody = _world->Native().CreateBody(&def);
        }
        _anchorBody->SetTransform({connectedAnchor.x, connectedAnchor.y}, 0);
        b = _anchorBody;
    }
    b2DistanceJointDef def;
    def.bodyA = own->HostBody();
    def.bodyB = b;
    def.localAnchorA = {anchor.x, anchor.y};
    // connectedAnchor is local to the connected body, or a world point without one. In that case
    // the anchor body already sits on it, so the local anchor is zero.
    def.localAnchorB = other ? b2Vec2(connectedAnchor.x, connectedAnchor.y) : b2Vec2(0, 0);
    def.collideConnected = false;
    // Measured at every build and written back to the field: anchors at (0, 0) and (3, 4) give 5.
    if (autoConfigureDistance)
        distance = (def.bodyB->GetWorldPoint(def.localAnchorB) - def.bodyA->GetWorldPoint(def.localAnchorA))
                       .Length();
    // The length is kept from reaching zero, where the joint would have no direction to act along.
    float d = std::max(distance, b2_linearSlop);
    def.length = d;
    def.maxLength = d;
    // Equal limits make a rigid rod; a tiny minimum makes a rope that can go slack.
    def.minLength = maxDistanceOnly ? b2_linearSlop : d;
    def.stiffness = 0;
    def.damping = 0;
    _joint = static_cast<b2DistanceJoint*>(_world->Native().CreateJoint(&def));
    // Remembered so that Refresh and Release can tell whether these bodies still exist.
    _own = own;
    _ownGeneration = own->BodyGeneration();
    _other = other;
    _otherGeneration = other ? other->BodyGeneration() : 0;
    _toBody = other != nullptr;
    _builtDistance = distance;
    _builtMaxOnly = maxDistanceOnly;
    def.bodyA->SetAwake(true);
}

} // namespace eng
