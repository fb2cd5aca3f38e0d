#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room034/Level034Chain.h"
#include "game/rooms/room034/Level034Door.h"
#include "game/shell/Events.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room034_test {
namespace {

/// Room 34 placed as the loader places it, with its gate and its chain taken hold of as a finger does.
class Room034Test : public RoomFixture {
protected:
    Room034Test() : RoomFixture("034") {}

    Level034Door* gate = nullptr;
    Level034Chain* chain = nullptr;
    eng::Transform* lift = nullptr;
    int requested = -1;

    void SetUp() override {
        RoomFixture::SetUp();
        gate = Part("Gate")->GetComponent<Level034Door>();
        chain = Part("Shaft/Lift/Chain")->GetComponent<Level034Chain>();
        lift = &Part("Shaft/Lift")->GetTransform();
        ASSERT_NE(gate, nullptr);
        ASSERT_NE(chain, nullptr);
        engine->Bus().Subscribe<OnLevelRequestedEvent>(
            this, [this](const OnLevelRequestedEvent& e) { requested = e.Index(); });
    }

    bool Enabled(const std::string& path) { return Part(path)->GetComponent<eng::Collider2D>()->Enabled(); }
    float GateX() { return gate->GetTransform().Position().x; }
    float LiftY() { return lift->Position().y; }

    /// Slides the gate by `dx` from where it is and lets go.
    void SlideGate(float dx) {
        const eng::Vec3 hand = gate->GetTransform().Position() + eng::Vec3(0.2f, -0.3f, 0);
        gate->BeginDragAt(hand);
        gate->DragTo(hand + eng::Vec3(dx, 0.4f, 0));
        gate->EndDrag();
    }
    /// Pulls the chain until the lift stands `height` above its lower limit and lets go.
    void LetLiftGoAt(float height) {
        const eng::Vec3 hand = Part("Shaft/Lift/Chain")->GetTransform().Position();
        chain->BeginDragAt(hand);
        chain->DragTo(hand + eng::Vec3(0.3f, chain->bottomBounce + height - LiftY(), 0));
        chain->EndDrag();
    }
};

// Let go 0.8 or less from where the drag began, the gate slides back in a tenth of a second and takes drags
// again (its tap area is off only while it moves); further, it stays and never moves again.
TEST_F(Room034Test, GateStaysOpenOnlyWhenSlidMoreThanTheOpenDistance) {
    const float shut = GateX();
    struct Case {
        float dx;
        bool stays;
    };
    for (const Case c : {Case{-0.5f, false}, Case{-0.79f, false}, Case{0.04f, false}, Case{-0.81f, true}}) {
        SCOPED_TRACE("slid by " + std::to_string(c.dx));
        SlideGate(c.dx);
        EXPECT_NEAR(GateX(), shut + c.dx, 1e-4f);
        EXPECT_FALSE(Enabled("Gate"));
        RunSeconds(0.2f);
        EXPECT_NEAR(GateX(), c.stays ? shut + c.dx : shut, 1e-4f);
        EXPECT_EQ(Enabled("Gate"), !c.stays);
        EXPECT_EQ(gate->IsOpen(), c.stays);
    }
    SlideGate(0.5f); // open for good: the gate ignores the finger
    RunSeconds(0.2f);
    EXPECT_NEAR(GateX(), shut - 0.81f, 1e-4f);
    EXPECT_FALSE(Enabled("Gate"));
}

// The gate and the lift follow the finger only strictly inside their limits: a move past one leaves them
// where they were last moved, and only their own axis follows.
TEST_F(Room034Test, GateAndLiftStopAtTheirLimits) {
    const eng::Vec3 gateAt = gate->GetTransform().Position();
    const eng::Vec3 hand = gateAt;
    gate->BeginDragAt(hand);
    gate->DragTo(hand + eng::Vec3(-1, 0.5f, 0));
    gate->DragTo(hand + eng::Vec3(gate->leftBounce - gateAt.x, 0, 0)); // on the limit: refused
    EXPECT_NEAR(GateX(), gateAt.x - 1, 1e-4f);
    EXPECT_NEAR(gate->GetTransform().Position().y, gateAt.y, 1e-4f);
    gate->DragTo(hand + eng::Vec3(gate->rightBounce - gateAt.x + 0.1f, 0, 0));
    EXPECT_NEAR(GateX(), gateAt.x - 1, 1e-4f);
    gate->EndDrag();

    const eng::Vec3 liftAt = lift->Position();
    chain->BeginDragAt(liftAt);
    chain->DragTo(liftAt + eng::Vec3(0.7f, -1, 0));
    EXPECT_NEAR(LiftY(), liftAt.y - 1, 1e-4f);
    EXPECT_NEAR(lift->Position().x, liftAt.x, 1e-4f);
    chain->DragTo(liftAt + eng::Vec3(0, chain->topBounce - liftAt.y, 0));
    chain->DragTo(liftAt + eng::Vec3(0, chain->bottomBounce - liftAt.y - 0.5f, 0));
    EXPECT_NEAR(LiftY(), liftAt.y - 1, 1e-4f);
    chain->EndDrag();
    RunSeconds(0.5f);
    EXPECT_NEAR(LiftY(), liftAt.y - 1, 1e-4f); // let go high, it stays
}

// Let go 0.15 or more above its lower limit (0.16 here: 0.15 itself is a rounding away from either side) the
// lift hangs where it was left and the chain takes the finger again; nearer, the chain lets go of it and it
// settles at the landing in 3 s, which completes the room once: its doors open, the exit leads on, and the
// chain and a second arrival change nothing.
TEST_F(Room034Test, LiftSettlesOnlyWhenLetGoNearItsLowerLimit) {
    SlideGate(-2);
    RunSeconds(0.2f);
    for (const float height : {1.5f, 0.2f, 0.16f, 0.14f}) {
        SCOPED_TRACE("let go " + std::to_string(height) + " above the limit");
        LetLiftGoAt(height);
        RunSeconds(0.5f);
        const bool settles = height < Level034Chain::PLACE_DISTANCE;
        EXPECT_EQ(chain->IsPlaced(), settles);
        EXPECT_EQ(Enabled("Shaft/Lift/Chain"), !settles);
        if (!settles) {
            EXPECT_NEAR(LiftY(), chain->bottomBounce + height, 1e-3f);
        }
    }
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Enabled("Shaft/Lift/Exit"));
    RunSeconds(2.6f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(lift->LocalPosition().y, Level034Chain::PLACED_LOCAL_Y, 1e-4f);
    EXPECT_TRUE(level->isRoomOpened());
    EXPECT_TRUE(Enabled("Shaft/Lift/Exit"));
    EXPECT_NE(Part("Shaft/Lift/Exit")->GetComponent<eng::Animator>()->CurrentStateName(), "Closed");

    const eng::Vec3 landed = lift->Position();
    chain->BeginDragAt(landed);
    chain->DragTo(landed + eng::Vec3(0, 1, 0));
    chain->EndDrag();
    chain->OnElevatorPlaced();
    RunSeconds(0.2f);
    EXPECT_NEAR(LiftY(), landed.y, 1e-4f);
    EXPECT_EQ(completed, 1);

    RunSeconds(1);
    VR_EXPECT_OK(Tap(rootPath + "/Shaft/Lift/Exit"));
    EXPECT_EQ(requested, 1);
}

// Before the gate is open it lies in front of the chain: a pull through the input path takes the gate, which
// cannot move up or down, and the lift stays up; the chain's arrival call alone completes nothing.
TEST_F(Room034Test, ShutGateKeepsTheFingerOffTheChain) {
    const float up = LiftY();
    VR_EXPECT_OK(Play("drag " + rootPath + "/Shaft/Lift/Chain by 0 -2.6 over 0.4\nwait 0.3"));
    EXPECT_NEAR(LiftY(), up, 1e-4f);
    EXPECT_TRUE(Enabled("Gate"));
    chain->OnElevatorPlaced();
    RunFrames(2);
    EXPECT_EQ(completed, 0);
}

} // namespace
} // namespace vr::room034_test
