#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsBodyHost.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

class Registry;
class Transform;

/// How AddForce applies its vector: as a force over the next step, or at once as an impulse.
enum class ForceMode { Force, Impulse };

/// A Box2D body for its object: the colliders on the object and its children move with it.
///
/// Dynamic bodies fall and collide, kinematic bodies move only by their velocity, static bodies stay put;
/// the type may change at run time and the body keeps its place. Each step the object shows the body's
/// placement, interpolated between the last two steps when `interpolate` is on. Moving the object by code
/// or a tween teleports the body before the next step or query; an object carried by a moving parent
/// carries its body along and keeps its own motion. Switched off (or its object deactivated) the body
/// leaves the world and keeps its velocity for when it returns.
class Rigidbody2D : public Component, public PhysicsBodyHost, public PhysicsStepListener {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    /// The body's mass; zero or less takes it from the colliders' area at density 1.
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool interpolate = true;

    static void Register(Registry& r);

    void OnEnable() override;
    void OnDisable() override;
    b2Body* HostBody() override { return _body; }

    void SetBodyType(BodyType type);
    /// Makes the body dynamic (falls, is pushed and collides).
    void SetDynamic() { SetBodyType(BodyType::Dynamic); }
    /// Makes the body kinematic (moves only by its velocity and MovePosition).
    void SetKinematic() { SetBodyType(BodyType::Kinematic); }
    /// Makes the body static.
    void SetStatic() { SetBodyType(BodyType::Static); }
    bool IsDynamic() const { return bodyType == BodyType::Dynamic; }
    bool IsKinematic() const { return bodyType == BodyType::Kinematic; }

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Stops the body's motion.
    void Stop();
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    /// Moves the body to `position` over the next step, pushing what lies in the way (for kinematic bodies).
    void MovePosition(Vec2 position);
    /// Turns the body to `degrees` over the next step.
    void MoveRotation(float degrees);

    /// The body's own placement (the object may show one interpolated between steps).
    Vec2 Position() const;
    float Rotation() const;
    /// The mass in effect (0 for kinematic and static bodies).
    float Mass() const;
    bool IsAwake() const;
    void Sleep();
    /// Wakes the body so it simulates again.
    void WakeUp();

    void SyncFromTransforms() override;
    void BeforeFixedStep() override;
    void AfterFixedStep() override;
    void Interpolate(float alpha) override;

    /// Bumped each time the Box2D body is made or destroyed (joints notice their body went away).
    unsigned BodyGeneration() const { return _generation; }

private:
    void ApplySettings();
    void WriteTransform(Vec2 position, float angle);
    void Remember(const Transform& t);

    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    unsigned _generation = 0;
    bool _massSet = false;
    // Motion kept while out of the world.
    Vec2 _velocity;
    float _angularVelocity = 0;
    // The last two steps' placements (radians), for interpolation.
    Vec2 _prevPosition, _position;
    float _prevAngle = 0, _angle = 0;
    // The transform as it read when the body last wrote or took it.
    unsigned _seenVersion = 0;
    const Transform* _seenParent = nullptr;
    Vec2 _seenPosition;
    float _seenRotation = 0;
    Vec3 _seenLocalPosition;
    float _seenLocalRotation = 0;
    // A MovePosition / MoveRotation waiting for the next step, and the motion it borrows the step from.
    bool _moving = false, _turning = false;
    Vec2 _moveTarget, _heldVelocity;
    float _turnTarget = 0, _heldAngularVelocity = 0;
};

} // namespace eng
