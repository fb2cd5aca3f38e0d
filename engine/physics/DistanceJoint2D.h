#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

class b2Body;
class b2DistanceJoint;

namespace eng {

class Registry;
class Rigidbody2D;

/// Holds its object's body at `distance` from an anchor while enabled: the point `connectedAnchor` on
/// `connectedBody`, or, without a connected body, the world point `connectedAnchor`, which may be moved at
/// run time. With `maxDistanceOnly` the link is a rope: the body may come closer but never go further.
/// Needs a Rigidbody2D on its object; `anchor` is the point on that body it holds by.
class DistanceJoint2D : public Component, public PhysicsStepListener {
public:
    Vec2 anchor;
    Ref<Rigidbody2D> connectedBody;
    Vec2 connectedAnchor;
    float distance = 1;
    bool maxDistanceOnly = false;
    /// Takes `distance` from how far apart the two anchors are each time the link is made.
    bool autoConfigureDistance = false;

    static void Register(Registry& r);

    void OnEnable() override;
    void OnDisable() override;
    void SyncFromTransforms() override;

    /// The Box2D joint; null while the link is off or a body is missing.
    b2DistanceJoint* Native();

private:
    void Refresh();
    void Build();
    void Release();

    PhysicsWorld* _world = nullptr;
    b2DistanceJoint* _joint = nullptr;
    b2Body* _anchorBody = nullptr;
    // The bodies the joint was made between; a new generation means Box2D destroyed the joint with its body.
    Ref<Rigidbody2D> _own, _other;
    unsigned _ownGeneration = 0, _otherGeneration = 0;
    bool _toBody = false;
    float _builtDistance = -1;
    bool _builtMaxOnly = false;
};

} // namespace eng
