#include "RoomFixture.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room042/Level042Droid.h"
#include "game/rooms/room042/Level042Dron.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room042_test {
namespace {

/// Room 42 placed as the loader places it, its droid held as a finger holds it and its contacts found by the
/// physics world's contact tracker as the drones sweep.
class Room042Test : public RoomFixture {
protected:
    Room042Test() : RoomFixture("042") {}

    Level042Droid* droid = nullptr;
    eng::Collider2D* contact = nullptr;
    eng::Collider2D* way = nullptr;
    eng::Vec3 dock;

    void SetUp() override {
        RoomFixture::SetUp();
        droid = Part("Track/Droid")->GetComponent<Level042Droid>();
        ASSERT_NE(droid, nullptr);
        contact = Part("Track/Droid")->GetComponent<eng::Collider2D>();
        way = Part("Exit/Way")->GetComponent<eng::Collider2D>();
        dock = droid->GetTransform().Position();
    }

    eng::Vec3 At() const { return droid->GetTransform().Position(); }
    eng::Vec3 Light() { return Part("Track/GreenLight")->GetTransform().Position(); }
    /// Runs until the watched drone's ray has just swept past the floor (its angle reads 290° or more).
    void UntilRaysAreUp() {
        ASSERT_TRUE(RunUntil([this] { return droid->DronAngle() < 200; }, 5));
        ASSERT_TRUE(RunUntil([this] { return droid->DronAngle() >= 290; }, 5));
    }
};

// A droid held under the drones is caught by a ray sweeping into it: the drag ends, the droid drives home
// over a second taking no finger (not even the same drag's next move), and then takes a new drag.
TEST_F(Room042Test, RaySweepingIntoAHeldDroidSendsItHome) {
    UntilRaysAreUp();
    const eng::Vec3 under = dock + eng::Vec3(2.2f, 0, 0);
    droid->BeginDragAt(dock);
    droid->DragTo(under);
    EXPECT_NEAR(At().x, under.x, 1e-4f);
    EXPECT_NEAR(At().z, dock.z, 1e-6f);
    ASSERT_TRUE(RunUntil([this] { return !contact->Enabled(); }, 4)) << "no ray reached the held droid";
    EXPECT_FALSE(droid->IsDragged());
    droid->DragTo(under + eng::Vec3(0.5f, 0, 0));
    droid->BeginDragAt(At());
    droid->DragTo(At() + eng::Vec3(1, 0, 0));
    RunSeconds(0.5f);
    EXPECT_FALSE(contact->Enabled());
    EXPECT_LT(At().x, under.x);
    RunSeconds(0.6f);
    EXPECT_NEAR(At().x, dock.x, 1e-4f);
    EXPECT_NEAR(At().y, dock.y, 1e-4f);
    EXPECT_TRUE(contact->Enabled());
    EXPECT_FALSE(way->Enabled());
    EXPECT_EQ(completed, 0);

    droid->BeginDragAt(dock);
    droid->DragTo(dock + eng::Vec3(0.2f, 0.1f, 0));
    EXPECT_NEAR(At().x, dock.x + 0.2f, 1e-4f);
    EXPECT_NEAR(At().y, dock.y + 0.1f, 1e-4f);
    droid->EndDrag();
}

// Dragged onto the light between the sweeps, the droid settles back to its size, the rays go out, the way out
// takes taps and the room completes once; after that neither drags, nor a ray's contact, nor the end of a
// homeward drive, nor the autopilot moves the droid or opens anything again.
TEST_F(Room042Test, ReachingTheLightOpensTheExitOnce) {
    UntilRaysAreUp();
    droid->BeginDragAt(dock);
    droid->DragTo(Light());
    RunFrames(3);
    EXPECT_TRUE(droid->ReachedGoal());
    EXPECT_FALSE(contact->Enabled());
    EXPECT_TRUE(way->Enabled());
    for (const char* ray : {"Track/DronA/Head/Ray", "Track/DronB/Head/Ray"})
        EXPECT_FALSE(Part(ray)->ActiveSelf()) << ray;
    RunSeconds(1.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(droid->GetTransform().LocalScale().x, 1, 1e-3f);

    const eng::Vec3 there = At();
    droid->BeginDragAt(there);
    droid->DragTo(there + eng::Vec3(-2, 0, 0));
    droid->OnTriggerEnter2D(*Part("Track/DronA/Head/Ray")->GetComponent<eng::Collider2D>());
    droid->OnPositionRespawned();
    droid->RunAutopilot();
    RunSeconds(4);
    EXPECT_NEAR(At().x, there.x, 1e-4f);
    EXPECT_FALSE(contact->Enabled());
    EXPECT_EQ(completed, 1);
}

// The autopilot leaves the droid at its dock until the watched drone stands at 290° or more, then drives it
// onto the light past both rays and stops once the way out takes taps.
TEST_F(Room042Test, AutopilotWaitsForTheSweepToPass) {
    ASSERT_TRUE(RunUntil([this] { return droid->DronAngle() >= 100 && droid->DronAngle() < 200; }, 5));
    droid->RunAutopilot();
    droid->RunAutopilot(); // a second call runs no second pilot
    while (droid->DronAngle() < 290) {
        EXPECT_NEAR(At().x, dock.x, 1e-4f);
        RunFrames(1);
    }
    RunSeconds(1.1f);
    EXPECT_TRUE(droid->ReachedGoal());
    EXPECT_TRUE(way->Enabled());
    RunSeconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(droid->GetTransform().LocalPosition().x, Level042Droid::AUTOPILOT_TARGET.x, 0.05f);
}

} // namespace
} // namespace vr::room042_test
