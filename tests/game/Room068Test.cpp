#include "RoomFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/rooms/room068/Level068Controller.h"
#include "game/rooms/room068/Level068Draggable.h"

#include <cmath>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room068_test {
namespace {

class Room068Test : public RoomFixture {
protected:
    Room068Test() : RoomFixture("068") {}
    Level068Controller* hopper = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        hopper = room->GetComponent<Level068Controller>();
        ASSERT_NE(hopper, nullptr);
    }
    /// Drops `name` into the hopper as if it had fallen in.
    void In(const std::string& name) { hopper->CheckItem(Part(name)); }
    bool Shown(const std::string& name) { return Part(name) && Part(name)->ActiveSelf(); }
};

TEST_F(Room068Test, AWrongObjectBringsBackEverythingTakenIn) {
    In("Cup");
    In("Apple");
    EXPECT_EQ(hopper->index, 2);
    EXPECT_FALSE(Shown("Cup"));
    In("Tin"); // not in the board's order
    EXPECT_EQ(hopper->index, 0);
    for (const char* name : {"Cup", "Apple", "Tin"})
        EXPECT_TRUE(Shown(name)) << name;
    RunSeconds(2);
    // They fly out of the spout into the room and land on the floor, none jammed in the pipe.
    for (const char* name : {"Cup", "Apple", "Tin"}) {
        eng::Vec3 at = Part(name)->GetTransform().Position();
        EXPECT_LT(at.x, 2.6f) << name;
        EXPECT_GT(at.y, -2.0f) << name;
    }
    // The order starts over with the cup.
    In("Apple");
    EXPECT_EQ(hopper->index, 0);
}

TEST_F(Room068Test, TheFourthSendsTheKeyOnceAndLaterEntriesAreIgnored) {
    eng::GameObject* key = Find("/Main/SceneContainer/Rooms/Room068/Key");
    ASSERT_NE(key, nullptr);
    for (const char* name : {"Cup", "Apple", "Book", "Ball"})
        In(name);
    EXPECT_EQ(hopper->index, 4);
    EXPECT_TRUE(key->ActiveSelf());
    RunSeconds(1.5f);
    eng::Vec3 landed = key->GetTransform().Position();
    EXPECT_LT(landed.x, 2.6f);
    // A fifth object, an object already in, the key itself: nothing moves, nothing comes back.
    In("Bottle");
    In("Cup");
    hopper->CheckItem(key);
    EXPECT_EQ(hopper->index, 4);
    EXPECT_TRUE(Shown("Bottle"));
    EXPECT_FALSE(Shown("Cup"));
    EXPECT_TRUE(key->ActiveSelf());
    RunFrames(2);
    EXPECT_NEAR(key->GetTransform().Position().x, landed.x, 0.05f);
}

TEST_F(Room068Test, APressWithoutADragThrowsNothing) {
    auto* cup = Part("Cup")->GetComponent<Level068Draggable>();
    auto* body = Part("Cup")->GetComponent<eng::Rigidbody2D>();
    ASSERT_NE(cup, nullptr);
    eng::Vec3 at = Part("Cup")->GetTransform().Position();
    eng::Vec2 screen = eng::Camera::Main()->WorldToScreenPoint(at);
    // A stale sample from an earlier throw must not steer this one.
    cup->previousPosition = {0, 0};
    cup->Grab(screen);
    EXPECT_TRUE(cup->IsHeld());
    cup->Throw(screen);
    EXPECT_FALSE(cup->IsHeld());
    EXPECT_FALSE(cup->joint->Enabled());
    RunSeconds(0.5f);
    eng::Vec3 now = Part("Cup")->GetTransform().Position();
    EXPECT_FALSE(std::isnan(now.x) || std::isnan(now.y));
    EXPECT_NEAR(now.x, at.x, 0.05f);
    EXPECT_NEAR(body->Velocity().Length(), 0, 0.05f);
}

TEST_F(Room068Test, AThrowGoesTheWayTheFingerLastWent) {
    auto* cup = Part("Cup")->GetComponent<Level068Draggable>();
    auto* body = Part("Cup")->GetComponent<eng::Rigidbody2D>();
    eng::Vec3 at = Part("Cup")->GetTransform().Position();
    eng::Camera* cam = eng::Camera::Main();
    cup->Grab(cam->WorldToScreenPoint(at));
    body->Stop();
    cup->Throw(cam->WorldToScreenPoint(at + eng::Vec3{0.5f, 0, 0}));
    EXPECT_GT(body->Velocity().x, 1.0f);
    EXPECT_NEAR(body->Velocity().y, 0, 0.5f);
}

TEST_F(Room068Test, TheHintsThrowEachObjectInTurn) {
    for (const char* name : {"Cup", "Apple", "Book", "Ball"}) {
        hopper->ThrowNext();
        RunUntil([&] { return !Shown(name); }, 3);
        EXPECT_FALSE(Shown(name)) << name << " did not land in the hopper";
    }
    EXPECT_TRUE(hopper->IsSolved());
}

} // namespace
} // namespace vr::room068_test
