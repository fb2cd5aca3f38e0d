/*
 * Checks the 2D physics through a whole Engine: bodies, colliders, contacts, joints, queries and
 * loading from data. The fixture builds objects in the engine's scene; tests then run whole frames
 * with RunSeconds or Step, or call the world's FixedStep when the number of physics steps must be
 * exact. Frames come 60 and physics steps 50 to the second, so many tolerances allow for one step
 * of 0.02 seconds. Moves made through a transform reach the bodies at the next sync, and contacts
 * come back as handler calls that Recorder writes into logs.
 */
#include "engine/app/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <functional>
#include <gtest/gtest.h>

using namespace eng;

namespace {

using Log = std::vector<std::string>;

/// Writes every contact it hears as "enter Other" / "exit Other" (collisions) or "trigger+ Other" / "trigger-
/// Other".
struct Recorder : Component, ICollisionHandler2D, ITriggerHandler2D {
    Log log;
    Collision2D lastCollision;
    // Lets a test act in the middle of contact delivery. It runs after the entry is logged, so
    // whatever it causes appears later in the log.
    std::function<void(Collider2D&)> onTriggerEnter;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The name is that of the object holding the other collider, which may be a child of the
        // object holding the body.
        log.push_back("enter " + c.gameObject->Name());
        lastCollision = c;
    }
    void OnCollisionExit2D(const Collision2D& c) override { log.push_back("exit " + c.gameObject->Name()); }
    void OnTriggerEnter2D(Collider2D& other) override {
        log.push_back("trigger+ " + other.GetGameObject().Name());
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        log.push_back("trigger- " + other.GetGameObject().Name());
    }
};

struct PhysicsBody : ::testing::Test {
    // Declared first because the two references below are bound to parts of it.
    Engine engine; // keeps its store in memory
    Scene& scene = engine.GetScene();
    PhysicsWorld& world = engine.Physics();

    GameObject* Object(const char* name, Vec2 at, Transform* parent = nullptr) {
        // The position is set in world space after parenting, so it means the same with or without
        // a parent.
        GameObject* go = scene.CreateObject(name, parent);
        go->GetTransform().SetPosition({at.x, at.y, 0});
        return go;
    }
    // Has no Rigidbody2D, so the box stays where it is until code moves it.
    BoxCollider2D* Box(const char* name, Vec2 at, Vec2 size, bool trigger = false) {
        auto* box = Object(name, at)->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    // Gives back the body and not the collider; tests reach the circle through the body's object.
    Rigidbody2D* Ball(const char* name, Vec2 at, float radius = 0.5f) {
        GameObject* go = Object(name, at);
        go->AddComponent<CircleCollider2D>()->radius = radius;
        return go->AddComponent<Rigidbody2D>();
    }
    // Compares objects and not colliders, and looks at no more than eight colliders under the
    // point.
    bool Finds(Vec2 p, const GameObject& go) {
        Collider2D* out[8];
        int n = world.OverlapPoint(p, Layers::Everything, out, 8);
        return std::any_of(out, out + n, [&](Collider2D* c) { return &c->GetGameObject() == &go; });
    }
    static Recorder* Record(Component* c) { return c->GetGameObject().AddComponent<Recorder>(); }
    // Rounds to the nearest whole frame, so a product such as 0.3 * 60 that lands just under 18
    // still gives 18 frames.
    void RunSeconds(float s) { engine.Run(int(s * 60 + 0.5f)); }
};

TEST_F(PhysicsBody, DynamicBodyFallsAndLandsOnAStaticBox) {
    Box("Floor", {0, 0}, {10, 1});
    Rigidbody2D* ball = Ball("Ball", {0, 5});

    RunSeconds(0.5f);
    float y = ball->Position().y;
    // Half a second of fall covers about 1.23 units, so the ball should be near 3.77. The
    // tolerance covers the step-by-step integration and a last step that may not be due yet.
    EXPECT_NEAR(y, 5 - 0.5f * 9.81f * 0.25f, 0.15f) << "free fall for half a second";
    EXPECT_LT(ball->Velocity().y, -4);
    // The shown position trails the body by up to one step, about 0.1 units at this speed.
    EXPECT_NEAR(ball->GetTransform().Position().y, y, 0.2f) << "the object shows the body";

    RunSeconds(3);
    // The floor's top face is at 0.5 and the ball's radius is 0.5.
    EXPECT_NEAR(ball->Position().y, 1.0f, 0.03f) << "resting on the floor's top face";
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.03f);
    EXPECT_NEAR(ball->Velocity().Length(), 0, 0.01f);
}

TEST_F(PhysicsBody, BodyTypeSwitchesKeepPlaceAndRespondToVelocity) {
    Rigidbody2D* body = Ball("Ball", {0, 10});
    RunSeconds(0.5f);

    body->SetKinematic();
    Vec2 at = body->Position();
    body->SetVelocity({2, 0});
    RunSeconds(1);
    // The tolerance leaves room for one step more or less, which is 0.04 units at this speed.
    EXPECT_NEAR(body->Position().x, at.x + 2, 0.05f) << "kinematic: moves by its velocity";
    EXPECT_NEAR(body->Position().y, at.y, 1e-4f) << "and gravity does not act";
    EXPECT_NEAR(body->GetTransform().Position().x, at.x + 2, 0.05f);

    at = body->Position();
    body->SetDynamic();
    EXPECT_EQ(body->Position(), at) << "switching keeps the place";
    // Clears the sideways velocity from the kinematic phase, so that the fall below starts from
    // rest.
    body->SetVelocity({0, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(body->Position().y, at.y - 0.5f * 9.81f * 0.25f, 0.15f) << "dynamic again: falls";

    body->SetStatic();
    at = body->Position();
    RunSeconds(0.5f);
    EXPECT_EQ(body->Position(), at);
    EXPECT_EQ(body->Velocity(), Vec2{});

    // The same switches from data methods.
    body->GetGameObject().SendMessage("SetKinematic");
    // The message names a method, which is found at run time and must change the public field as
    // well as the body.
    EXPECT_EQ(body->bodyType, Rigidbody2D::BodyType::Kinematic);
    body->GetGameObject().SendMessage("SetDynamic");
    EXPECT_TRUE(body->IsDynamic());
}

TEST_F(PhysicsBody, ImpulseChangesVelocityByImpulseOverMass) {
    // An impulse changes velocity at once by impulse / mass. The second case has an area of 9 that
    // must not count, as its mass is set: 1 / 0.5 = 2. In the third the mass of 0 asks for the
    // computed one: 2 * 1 = 2, so (4, -2) becomes (2, -1).
    struct Case {
        float mass;
        Vec2 size;
        Vec2 impulse;
        Vec2 want;
    };
    const Case cases[] = {
        {2, {1, 1}, {4, 0}, {2, 0}},
        {0.5f, {3, 3}, {0, 1}, {0, 2}},
        {0, {2, 1}, {4, -2}, {2, -1}}, // mass from the box's area at density 1
    };
    world.SetGravity({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mass);
        GameObject* go = Object("Crate", {0, 0});
        go->AddComponent<BoxCollider2D>()->size = c.size;
        auto* body = go->AddComponent<Rigidbody2D>();
        // Set after the body is added and before the push, so the impulse must already use the new
        // mass.
        body->mass = c.mass;
        body->AddForce(c.impulse, ForceMode::Impulse);
        engine.Step();
        EXPECT_NEAR(body->Velocity().x, c.want.x, 1e-4f);
        EXPECT_NEAR(body->Velocity().y, c.want.y, 1e-4f);
        go->Destroy();
        // Lets the destroyed crate leave the world, since the next one is placed on the same spot.
        engine.Step();
    }
}

TEST_F(PhysicsBody, ForceOverTimeAndDrag) {
    world.SetGravity({0, 0});
    Rigidbody2D* pushed = Ball("Pushed", {0, 0});
    Rigidbody2D* dragged = Ball("Dragged", {0, 5});
    dragged->linearDrag = 2;
    dragged->SetVelocity({3, 0});
    // Fifty direct steps of 0.02 seconds make exactly one second, whatever the frame rate is.
    for (int i = 0; i < 50; ++i) {
        pushed->AddForce({2, 0}); // a force acts over the step it is added for
        world.FixedStep();
    }
    // The expected 2 relies on the default mass being 1. A mass taken from the circle's area,
    // about 0.785, would give a speed near 2.5.
    EXPECT_NEAR(pushed->Velocity().x, 2.0f, 1e-3f) << "a 2 N force on 1 kg for one second";
    // Drag of 2 leaves about e^-2, or 0.135, of the speed after a second: near 0.41, under the
    // limit of 0.6.
    EXPECT_LT(dragged->Velocity().x, 3 * 0.2f) << "drag slows the body";
    EXPECT_GT(dragged->Velocity().x, 0);
}

TEST_F(PhysicsBody, ObjectMovedByCodeTeleportsTheBody) {
    world.SetGravity({0, 0});
    Rigidbody2D* body = Ball("Ball", {0, 0});
    body->SetVelocity({1, 0});
    engine.Step();
    body->GetTransform().SetPosition({5, 5, 0});
    // Pulls the moved transform into the body without stepping, so the position can be compared
    // before the velocity adds to it.
    world.SyncTransforms();
    EXPECT_EQ(body->Position(), (Vec2{5, 5})) << "taken before the next step or query";
    // The ray comes straight down onto the new place, which shows that the collider moved together
    // with the body.
    EXPECT_EQ(world.RaycastFirst({5, 8}, {0, -1}).gameObject.Get(), &body->GetGameObject());
    EXPECT_EQ(body->Velocity(), (Vec2{1, 0})) << "a teleport keeps the motion";

    // A moving parent carries its child's body along, on top of the body's own motion.
    GameObject* platform = Object("Platform", {0, 0});
    body->GetTransform().SetParent(&platform->GetTransform());
    Vec2 before = body->Position();
    // The platform rises by 0.02 before each step, 1 unit in all, while the ball's own velocity
    // carries it 1 unit sideways in the same second.
    for (int i = 0; i < 50; ++i) {
        Vec3 p = platform->GetTransform().Position();
        platform->GetTransform().SetPosition({p.x, p.y + 0.02f, 0});
        // Advancing by exactly one step length keeps the platform's moves and the physics steps in
        // pairs.
        world.Advance(world.FixedDeltaTime());
    }
    EXPECT_NEAR(body->Position().x, before.x + 1, 1e-3f) << "its own velocity for a second";
    EXPECT_NEAR(body->Position().y, before.y + 1, 1e-3f) << "plus the parent's rise";
}

TEST_F(PhysicsBody, InterpolationShowsMotionEveryFrame) {
    for (bool interpolate : {true, false}) {
        SCOPED_TRACE(interpolate);
        Rigidbody2D* body = Ball("Ball", {0, 0});
        body->interpolate = interpolate;
        body->SetKinematic();
        body->SetVelocity({3, 0});
        // A few frames first, so that steps have been taken and there is motion to interpolate
        // between.
        engine.Run(3);
        int still = 0;
        float last = body->GetTransform().Position().x;
        for (int i = 0; i < 30; ++i) {
            engine.Step();
            float x = body->GetTransform().Position().x;
            // An exact comparison is right here: a frame counts as still only if the shown
            // position was not touched.
            if (x == last) ++still;
            EXPECT_LE(x, body->Position().x + 1e-5f) << "never ahead of the body";
            // One step at speed 3 covers 0.06 units, and the shown place lies between the last two
            // steps.
            EXPECT_GE(x, body->Position().x - 3 * world.FixedDeltaTime() - 1e-4f) << "at most a step behind";
            last = x;
        }
        // At 60 frames a second and 50 steps, one frame in six has no step.
        if (interpolate)
            EXPECT_EQ(still, 0);
        else
            EXPECT_GE(still, 4);
        body->GetGameObject().Destroy();
        engine.Step();
    }
}

TEST_F(PhysicsBody, KinematicMovePositionArrivesInOneStep) {
    Rigidbody2D* body = Ball("Pusher", {0, 0});
    // Without this, gravity would add to the move and the final position would not match.
    body->SetKinematic();
    body->MovePosition({1, 2});
    world.FixedStep();
    EXPECT_EQ(body->Position(), (Vec2{1, 2}));
    EXPECT_EQ(body->Velocity(), Vec2{}) << "the move lends the step a velocity and takes it back";
    // A second step shows that the target is used once and the body does not keep going.
    world.FixedStep();
    EXPECT_EQ(body->Position(), (Vec2{1, 2}));
}

TEST_F(PhysicsBody, SleepAndWakeUp) {
    Box("Floor", {0, 0}, {10, 1});
    Rigidbody2D* ball = Ball("Ball", {0, 1});
    // The ball starts in contact with the floor, so two seconds are ample for Box2D's short rest
    // time before sleep.
    RunSeconds(2);
    EXPECT_FALSE(ball->IsAwake()) << "a body at rest falls asleep";
    ball->WakeUp();
    EXPECT_TRUE(ball->IsAwake());
    ball->Sleep();
    EXPECT_FALSE(ball->IsAwake());
    ball->AddForce({0, 5}, ForceMode::Impulse);
    EXPECT_TRUE(ball->IsAwake()) << "a push wakes it";
}

TEST_F(PhysicsBody, SettingsSetGravityWhileEnabled) {
    Vec2 before = world.Gravity();
    GameObject* room = Object("Room", {0, 0});
    auto* settings = room->AddComponent<PhysicsSettings>();
    // Adding the component is enough to apply its default gravity.
    EXPECT_EQ(world.Gravity(), (Vec2{0, -9.81f}));
    settings->gravity = {1, 0};
    // Writing the field alone does not reach the world; Apply passes it on.
    settings->Apply();
    EXPECT_EQ(world.Gravity(), (Vec2{1, 0}));
    Rigidbody2D* ball = Ball("Ball", {0, 0});
    RunSeconds(1);
    EXPECT_NEAR(ball->Velocity().x, 1, 0.05f);
    EXPECT_NEAR(ball->Velocity().y, 0, 1e-5f);
    room->SetActive(false);
    // The gravity that was in force before the component was added comes back when its object is
    // switched off.
    EXPECT_EQ(world.Gravity(), before);
}

TEST_F(PhysicsBody, TriggerSeesAMovedObjectEnterAndLeaveOnce) {
    // The mover has no body, a kinematic body, or a dynamic body without gravity; the gate is a static
    // trigger or a kinematic one.
    enum class Mover { Bare, Kinematic, Dynamic };
    struct Case {
        Mover mover;
        bool gateHasBody;
        bool tweened;
    };
    // In the first four cases neither side has a dynamic body, and Box2D makes no contacts for
    // such pairs, yet the enter and exit must still come exactly once. The last case is the
    // ordinary one, with a dynamic mover.
    const Case cases[] = {
        {Mover::Bare, false, true},      {Mover::Kinematic, false, true}, {Mover::Bare, true, true},
        {Mover::Kinematic, true, false}, {Mover::Dynamic, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mover) << " " << c.gateHasBody << " " << c.tweened);
        BoxCollider2D* gate = Box("Gate", {0, 0}, {1, 3}, true);
        if (c.gateHasBody) gate->GetGameObject().AddComponent<Rigidbody2D>()->SetKinematic();
        BoxCollider2D* mover = Box("Mover", {-4, 0}, {1, 1});
        if (c.mover != Mover::Bare) {
            auto* rb = mover->GetGameObject().AddComponent<Rigidbody2D>();
            // Keeps a dynamic mover level, so it passes through the gate and does not fall below
            // it.
            rb->gravityScale = 0;
            if (c.mover == Mover::Kinematic) rb->SetKinematic();
            if (!c.tweened) rb->SetVelocity({8, 0});
        }
        Recorder* gateLog = Record(gate);
        Recorder* moverLog = Record(mover);
        Transform& t = mover->GetTransform();
        // The lambdas hold a reference to the mover's transform. The tween lasts 1 second and the
        // test runs 1.5, so it has ended before the mover is destroyed.
        if (c.tweened)
            Tween::To([&t] { return t.Position(); }, [&t](Vec3 p) { t.SetPosition(p); }, Vec3{4, 0, 0}, 1.0f)
                .SetEase(Ease::Linear);
        // The mover goes from -4 at 8 units a second and overlaps the gate while its centre is
        // between -1 and 1, from 0.375 to 0.625 seconds. Half a second is the middle of that span.
        RunSeconds(0.5f);
        EXPECT_EQ(gateLog->log, Log{"trigger+ Mover"}) << "inside at the middle";
        EXPECT_TRUE(world.Contacts().Touching(*gate, *mover));
        RunSeconds(1);
        EXPECT_EQ(gateLog->log, (Log{"trigger+ Mover", "trigger- Mover"}));
        EXPECT_EQ(moverLog->log, (Log{"trigger+ Gate", "trigger- Gate"})) << "both sides hear it";
        gate->GetGameObject().Destroy();
        mover->GetGameObject().Destroy();
        // Flushes both objects, so that the next case does not meet them at the same places.
        engine.Step();
    }
}

TEST_F(PhysicsBody, CollisionReachesBothSidesWithTheOtherCollider) {
    BoxCollider2D* floor = Box("Floor", {0, 0}, {10, 1});
    Rigidbody2D* ball = Ball("Ball", {0, 3});
    // The ball's handler sits on its body's object, the collider on a child.
    GameObject& ballObject = ball->GetGameObject();
    // With its own circle off, the body has only the child's collider, so the contact must be
    // passed up from the child to the handler on the body's object.
    ballObject.GetComponent<CircleCollider2D>()->SetEnabled(false);
    GameObject* shape = Object("BallShape", {0, 3}, &ballObject.GetTransform());
    auto* circle = shape->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    Recorder* floorLog = Record(floor);
    Recorder* ballLog = ballObject.AddComponent<Recorder>();

    RunSeconds(1.5f);
    // The floor is told the child's name, since the event names the collider's object; the body is
    // still reported separately below.
    EXPECT_EQ(floorLog->log, Log{"enter BallShape"});
    EXPECT_EQ(ballLog->log, Log{"enter Floor"}) << "once, however it bounces and settles";
    const Collision2D& hit = ballLog->lastCollision;
    // In each side's event, collider is the other party and otherCollider is its own.
    EXPECT_EQ(hit.collider.Get(), floor);
    EXPECT_EQ(hit.otherCollider.Get(), circle);
    EXPECT_FALSE(hit.rigidbody) << "the floor has no body";
    EXPECT_EQ(floorLog->lastCollision.rigidbody.Get(), ball);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f) << "pointing from the floor toward the ball";
    // The same contact seen from the floor has its normal turned round.
    EXPECT_NEAR(floorLog->lastCollision.normal.y, -1, 1e-3f);
    // From 3 down to 1 the ball drops 2 units, which gives a speed of about 6.3.
    EXPECT_LT(hit.relativeVelocity.y, -5) << "the speed it hit with, before the bounce";
    EXPECT_NEAR(hit.point.y, 0.5f, 0.05f);

    ballObject.GetTransform().SetPosition({0, 5, 0});
    // A single frame of 1/60 second may contain no physics step of 1/50; two frames are sure to
    // contain one.
    engine.Step();
    engine.Step();
    EXPECT_EQ(floorLog->log, (Log{"enter BallShape", "exit BallShape"}));
    EXPECT_EQ(ballLog->log, (Log{"enter Floor", "exit Floor"}));
}

/// Rides whatever it touches by becoming its child, and goes back to the scene root when the contact ends.
struct Rider : Component, ICollisionHandler2D {
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Changes the hierarchy while contacts are being delivered. If that ended the contact, the
        // exit handler would undo it and the two would keep alternating.
        GetTransform().SetParent(&c.gameObject->GetTransform());
    }
    void OnCollisionExit2D(const Collision2D&) override { GetTransform().SetParent(nullptr); }
};

TEST_F(PhysicsBody, BallRidesATweenedPlatformAsItsChild) {
    BoxCollider2D* platform = Box("Platform", {0, 0}, {6, 0.5f});
    Rigidbody2D* ball = Ball("Ball", {0, 1});
    Recorder* log = Record(ball);
    ball->GetGameObject().AddComponent<Rider>();
    // Enough time to drop the 0.25 units onto the platform and settle there.
    RunSeconds(1);
    ASSERT_EQ(&ball->GetTransform().Parent()->GetGameObject(), &platform->GetGameObject());
    float x = ball->Position().x;

    Transform& t = platform->GetTransform();
    Tween::To([&t] { return t.Position(); }, [&t](Vec3 p) { t.SetPosition(p); }, Vec3{2, 0, 0}, 2.0f)
        .SetEase(Ease::Linear);
    // Half a second longer than the tween, so the platform has stopped before the ball is
    // measured.
    RunSeconds(2.5f);
    EXPECT_NEAR(ball->Position().x, x + 2, 0.02f) << "carried along";
    // The platform's top is at 0.25, and the radius adds 0.5.
    EXPECT_NEAR(ball->Position().y, 0.75f, 0.02f) << "still resting on top";
    EXPECT_EQ(log->log, Log{"enter Platform"}) << "becoming a child does not end the contact";

    // The jump breaks the contact, and Rider then takes the ball back to the scene root.
    ball->SetVelocity({0, 6});
    RunSeconds(0.3f);
    EXPECT_EQ(log->log, (Log{"enter Platform", "exit Platform"}));
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
}

TEST_F(PhysicsBody, DeactivationRemovesAndReactivationRestores) {
    world.SetGravity({0, 0});
    // The ball starts inside the zone and drifts by at most half a unit a second, so it does not
    // leave the 4 by 4 area by itself.
    BoxCollider2D* zone = Box("Zone", {0, 0}, {4, 4}, true);
    Recorder* zoneLog = Record(zone);
    Rigidbody2D* ball = Ball("Ball", {0, 0});
    Recorder* ballLog = Record(ball);
    ball->SetVelocity({0.5f, 0});
    engine.Step();
    engine.Step();
    ASSERT_EQ(zoneLog->log, Log{"trigger+ Ball"});

    GameObject& go = ball->GetGameObject();
    go.SetActive(false);
    // No step has run since SetActive, so the exit was delivered from within that call.
    EXPECT_EQ(zoneLog->log, (Log{"trigger+ Ball", "trigger- Ball"})) << "the exit is told at once";
    // The switched-off side has an enter without an exit, so a handler that counts contacts has to
    // reset its count when it is disabled.
    EXPECT_EQ(ballLog->log, Log{"trigger+ Zone"}) << "nothing reaches the deactivated side";
    EXPECT_EQ(world.Native().GetBodyCount(), 1) << "only the zone's own body is left";
    EXPECT_FALSE(Finds(ball->Position(), go));
    Vec2 at = ball->Position();
    RunSeconds(1);
    EXPECT_EQ(ball->Position(), at) << "out of the world, it does not move";

    go.SetActive(true);
    // Puts the reactivated body back in the world without a step, so its velocity can be compared
    // before anything acts on it.
    world.SyncTransforms();
    EXPECT_EQ(world.Native().GetBodyCount(), 2) << "the collider back on the body";
    EXPECT_EQ(ball->Velocity(), (Vec2{0.5f, 0})) << "back with the motion it had";
    engine.Step();
    engine.Step();
    EXPECT_EQ(zoneLog->log, (Log{"trigger+ Ball", "trigger- Ball", "trigger+ Ball"}));
    EXPECT_TRUE(Finds(ball->Position(), go));

    // Switching off only the collider ends the pair for both sides' live handlers.
    go.GetComponent<CircleCollider2D>()->SetEnabled(false);
    // The ball's object is still active this time, so it does hear the exit. The two enters in a
    // row come from the deactivation above.
    EXPECT_EQ(ballLog->log, (Log{"trigger+ Zone", "trigger+ Zone", "trigger- Zone"}));
}

TEST_F(PhysicsBody, HandlersMayDeactivateAndDestroyDuringDelivery) {
    world.SetGravity({0, 0});
    // The two triggers share one spot and both balls are moved there before the first step, so all
    // the entries fall due in the same delivery.
    BoxCollider2D* hole = Box("Hole", {0, 0}, {2, 2}, true);
    BoxCollider2D* other = Box("Other", {0, 0}, {2, 2}, true);
    Recorder* holeLog = Record(hole);
    Record(other);
    Rigidbody2D* a = Ball("A", {-3, 0});
    Rigidbody2D* b = Ball("B", {3, 0});
    Record(b);
    // A's entry switches A off and destroys B and the other trigger, whose entries are still to be told.
    holeLog->onTriggerEnter = [&](Collider2D& c) {
        // The hook also runs for Other, which is told first; only A's entry sets off the changes.
        if (c.GetGameObject().Name() != "A") return;
        // A's exit is told from inside this call, while its entry is still being handled. The
        // collider passed in stays valid, because switching it off does not free it.
        c.GetGameObject().SetActive(false);
        b->GetGameObject().Destroy();
        other->GetGameObject().Destroy();
    };
    a->GetTransform().SetPosition({0, 0, 0});
    b->GetTransform().SetPosition({0, 0, 0});
    engine.Step();
    engine.Step();
    EXPECT_EQ(holeLog->log, (Log{"trigger+ Other", "trigger+ A", "trigger- A", "trigger- Other"}))
        << "A leaves at once, B never enters, Other leaves as it is destroyed";
    RunSeconds(0.5f);
    // Only Hole is left: B and Other are destroyed, and an inactive object's collider is not
    // listed.
    EXPECT_EQ(world.Colliders().size(), 1u);
}

TEST_F(PhysicsBody, JointSwingsOnItsAnchorThenFallsFree) {
    Rigidbody2D* bob = Ball("Bob", {2, 0}, 0.2f);
    auto* joint = bob->GetGameObject().AddComponent<DistanceJoint2D>();
    // With no connected body, the anchor is a point in the world. The bob starts level with it at
    // the full length of 2, so gravity swings it along a circle.
    joint->connectedAnchor = {0, 0};
    joint->distance = 2;

    float lowest = 0;
    // The length is checked in every frame, not just at the end. From level, the bob needs about
    // 0.84 seconds to reach the bottom, so 60 frames include the lowest point at -2.
    for (int i = 0; i < 60; ++i) {
        engine.Step();
        EXPECT_NEAR(bob->Position().Length(), 2, 0.02f) << "frame " << i;
        lowest = std::min(lowest, bob->Position().y);
    }
    EXPECT_LT(lowest, -1.9f) << "swung down through the bottom";

    // The anchor moves at run time and the bob follows.
    joint->connectedAnchor = {0, 10};
    // From here the joint only limits the distance, so the bob may come closer than 2 and only the
    // upper bound is checked.
    joint->maxDistanceOnly = true;
    RunSeconds(2);
    EXPECT_LE((bob->Position() - Vec2{0, 10}).Length(), 2.02f);

    joint->SetEnabled(false);
    // Without the remaining swing speed, the fall in the next second is a plain 4.9 units, well
    // past the 3 required.
    bob->Stop();
    Vec2 at = bob->Position();
    RunSeconds(1);
    EXPECT_LT(bob->Position().y, at.y - 3) << "off: falls free";
    joint->SetEnabled(true);
    RunSeconds(2);
    // The tolerance is wider because the bob has to be pulled in from far outside the rope's
    // length.
    EXPECT_LE((bob->Position() - Vec2{0, 10}).Length(), 2.05f) << "on again: caught by the rope";
}

TEST_F(PhysicsBody, RopeLetsTheBodyCloserButNotFurther) {
    world.SetGravity({0, 0});
    Rigidbody2D* anchorBody = Ball("Post", {0, 0});
    // The post must not move, or the distances from the origin below would no longer be the rope's
    // length.
    anchorBody->SetStatic();
    Rigidbody2D* bob = Ball("Bob", {1, 0}, 0.1f);
    auto* rope = bob->GetGameObject().AddComponent<DistanceJoint2D>();
    rope->connectedBody = anchorBody;
    rope->distance = 3;
    rope->maxDistanceOnly = true;
    bob->SetVelocity({4, 0});
    // One step moves the bob from 1 to 1.08, far inside the length of 3, so the rope must not slow
    // it.
    world.FixedStep();
    EXPECT_NEAR(bob->Position().x, 1 + 4 * world.FixedDeltaTime(), 1e-3f) << "slack: moves freely";
    // At speed 4 the rope is taut after half a second, and the rest of the run shows that it
    // holds.
    RunSeconds(1);
    EXPECT_NEAR(bob->Position().Length(), 3, 0.02f) << "caught at the rope's length";

    // A rigid link holds the distance from both sides.
    rope->maxDistanceOnly = false;
    // The bob is now 3 away and has to be drawn in to 1.5, since a rigid link corrects both too
    // long and too short.
    rope->distance = 1.5f;
    RunSeconds(1);
    EXPECT_NEAR(bob->Position().Length(), 1.5f, 0.02f);

    // The connected body switched off takes the link with it; back on, the link is made again.
    anchorBody->SetEnabled(false);
    bob->SetVelocity({5, 0});
    RunSeconds(1);
    // Free for a second at speed 5, the bob ends far outside the link's length.
    EXPECT_GT(bob->Position().Length(), 3);
    anchorBody->SetEnabled(true);
    // The link is made again although only the other body was switched on; the joint itself was
    // not touched.
    RunSeconds(1);
    EXPECT_NEAR(bob->Position().Length(), 1.5f, 0.05f);
}

TEST_F(PhysicsBody, PolygonPointQueries) {
    // An L shape (concave), scaled by 2 and turned by 90 degrees.
    GameObject* go = Object("L", {10, 0});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // Box2D's polygons are convex, so this outline needs several pieces. The point (1.5, 1.5) lies
    // in the notch and shows whether the hollow was filled by mistake.
    poly->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    auto* tri = Object("Tri", {0, 0})->AddComponent<PolygonCollider2D>();
    tri->points = {{0, 0}, {0, 1}, {1, 0}}; // clockwise: taken either way round
    struct Case {
        Vec2 point;
        bool inL, inTri;
    };
    const Case plain[] = {
        {{10.5f, 0.5f}, true, false},  {{11.5f, 0.5f}, true, false}, {{10.5f, 1.5f}, true, false},
        {{11.5f, 1.5f}, false, false}, {{0.2f, 0.2f}, false, true},  {{0.8f, 0.8f}, false, false},
        {{-0.1f, 0.5f}, false, false},
    };
    for (const Case& c : plain) {
        EXPECT_EQ(poly->OverlapPoint(c.point), c.inL) << c.point.x << "," << c.point.y;
        EXPECT_EQ(tri->OverlapPoint(c.point), c.inTri) << c.point.x << "," << c.point.y;
    }

    // With this scale and turn a local point (x, y) lands at (10 - 2y, 2x): (0.5, 0.5) goes to (9,
    // 1), and the notch point (1.5, 1.5) goes to (7, 3).
    go->GetTransform().SetLocalScale({2, 2, 1});
    go->GetTransform().SetRotation(90);
    const Case turned[] = {
        {{9, 1}, true, false},  {{9, 3}, true, false},   {{7, 1}, true, false},
        {{7, 3}, false, false}, {{11, 1}, false, false},
    };
    // Only inL is read in this loop; the triangle has not moved.
    for (const Case& c : turned)
        EXPECT_EQ(poly->OverlapPoint(c.point), c.inL) << c.point.x << "," << c.point.y;
    Collider2D* out[4];
    EXPECT_EQ(world.OverlapPoint({9, 1}, Layers::Everything, out, 4), 1)
        << "one collider, however many pieces";

    // The points are replaced after the shape has been used, and the next query must already go by
    // the new ones.
    poly->points = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_FALSE(poly->OverlapPoint({9, 1})) << "points in a line make no shape";
}

TEST_F(PhysicsBody, RaycastAgainstPolygonAndEdgeGivesNormals) {
    auto* wedge = Object("Wedge", {0, 0})->AddComponent<PolygonCollider2D>();
    wedge->points = {{0, 0}, {2, 0}, {0, 2}}; // its long face looks up and right
    GameObject* wallObject = Object("Wall", {5, 0});
    auto* wall = wallObject->AddComponent<EdgeCollider2D>();
    // Relative to the object at x = 5, so the wall runs from (5, -2) to (5, 2) and then slopes to
    // (7, 4).
    wall->points = {{0, -2}, {0, 2}, {2, 4}};

    struct Case {
        Vec2 origin, direction;
        const char* name;
        Vec2 point, normal;
    };
    // One component of a unit normal at 45 degrees, as on the wedge's long face and the wall's
    // sloping part.
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {{3, 3}, {-1, -1}, "Wedge", {1, 1}, {s, s}},
        {{-2, 0.5f}, {1, 0}, "Wedge", {0, 0.5f}, {-1, 0}},
        {{1, 0.5f}, {1, 0}, "Wall", {5, 0.5f}, {-1, 0}}, // from inside the wedge: the wedge at 0, then the
                                                         // wall
        {{8, 1}, {-1, 0}, "Wall", {5, 1}, {1, 0}},       // an edge is solid from both sides
        {{6, 6}, {0, -1}, "Wall", {6, 3}, {-s, s}},      // the polyline's second segment
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hits[4];
        int n = world.Raycast(c.origin, c.direction, 20, Layers::Everything, hits, 4);
        // Stops here when nothing was hit, since the next line reads the array.
        ASSERT_GT(n, 0);
        // A ray that starts inside a collider reports it first at distance 0. That hit is passed
        // over when another follows, so the case from inside the wedge is judged by the wall.
        const RaycastHit2D& h = hits[n > 1 && hits[0].distance == 0 ? 1 : 0];
        EXPECT_EQ(h.gameObject->Name(), c.name);
        EXPECT_NEAR(h.point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(h.point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(h.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(h.normal.y, c.normal.y, 1e-3f);
    }
    RaycastHit2D hits[4];
    EXPECT_EQ(world.Raycast({8, 0}, {-1, 0}, 20, Layers::Everything, hits, 4), 2)
        << "a ray meets the polyline once, then the wedge";
    EXPECT_FALSE(wall->OverlapPoint({5, 0})) << "an edge encloses nothing";
}

TEST_F(PhysicsBody, BodiesAndJointsReadFromData) {
    LoadErrors errors;
    // Reads a whole room from text. The joint names its connected body, which has to be matched to
    // the sibling Post, and Ramp carries two colliders on one object.
    GameObject* room = engine.Templates().InstantiateJson(R"({
        "name": "Room", "components": [{"type": "PhysicsSettings", "gravity": [0, -2]}],
        "children": [
            {"name": "Post", "position": [0, 4], "components": [{"type": "Rigidbody2D", "bodyType": "Static"}]},
            {"name": "Token", "position": [0, 3], "components": [
                {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true},
                {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3,
                 "linearDrag": 0.1, "angularDrag": 0.2, "freezeRotation": true, "interpolate": false},
                {"type": "DistanceJoint2D", "connectedBody": "Post", "connectedAnchor": [0, 0],
                 "distance": 1, "maxDistanceOnly": true}]},
            {"name": "Ramp", "components": [
                {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
                {"type": "EdgeCollider2D", "points": [[0, 0], [3, 0]], "isTrigger": true}]}
        ]})",
                                                          "room.json", nullptr, errors);
    // Reports the collected load errors on failure and keeps the rest from using a null room.
    ASSERT_TRUE(room) << errors.Joined();
    EXPECT_EQ(world.Gravity(), (Vec2{0, -2}));
    auto* token = room->GetTransform().Find("Token")->GetGameObject().GetComponent<Rigidbody2D>();
    EXPECT_TRUE(token->IsKinematic());
    EXPECT_FLOAT_EQ(token->gravityScale, 0.5f);
    EXPECT_TRUE(token->freezeRotation);
    EXPECT_FALSE(token->interpolate);
    auto* joint = token->GetComponent<DistanceJoint2D>();
    EXPECT_TRUE(joint->maxDistanceOnly);
    ASSERT_TRUE(joint->connectedBody);
    EXPECT_EQ(joint->connectedBody->GetGameObject().Name(), "Post");
    // The body loads as kinematic, so it has to become dynamic before gravity and the rope act on
    // it. Its mass must then be the 3 from the data and not one computed from the circle.
    token->GetGameObject().SendMessage("SetDynamic");
    EXPECT_FLOAT_EQ(token->Mass(), 3);
    RunSeconds(2);
    // The token starts exactly one rope length below the post. Gravity of 2 at scale 0.5 would
    // otherwise take it down by nearly 2 units in this time.
    EXPECT_NEAR(token->Position().y, 3, 0.02f) << "hanging on the rope below the post";
    EXPECT_TRUE(
        room->GetTransform().Find("Ramp")->GetGameObject().GetComponent<PolygonCollider2D>()->OverlapPoint(
            {0.2f, 0.2f}));

    LoadErrors bad;
    // An unknown body type makes the whole object fail to load, and the message must name the
    // field at fault.
    EXPECT_FALSE(engine.Templates().InstantiateJson(
        R"({"name": "X", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]})", "x.json",
        nullptr, bad));
    EXPECT_NE(bad.Joined().find("bodyType"), std::string::npos) << bad.Joined();
}

} // namespace
