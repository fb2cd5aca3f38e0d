#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room062/Level062Controller.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room062_test {
namespace {

/// Room 62 placed as the loader places it, with the hammer, the cloth and the paint in the bar.
class Room062Test : public RoomFixture {
protected:
    Room062Test() : RoomFixture("062") {}

    Level062Controller* robot = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        robot = room->GetComponent<Level062Controller>();
        ASSERT_NE(robot, nullptr);
        for (const char* name : {"Hammer", "Cloth", "Paint"}) {
            Item(name);
            VR_EXPECT_OK(Play("pick " + rootPath + "/" + name));
        }
        ASSERT_TRUE(InBar("Hammer") && InBar("Cloth") && InBar("Paint"));
    }

    void Use(const std::string& item) { VR_EXPECT_OK(Play("use " + item + " on " + rootPath + "/Hole")); }
    bool HoleTakesTaps() const { return robot->holeCollider->Enabled(); }
    float SplashAlpha() const { return robot->paint->GetColor().a; }
    float ClothAlpha() const { return robot->cloth->GetColor().a; }
    bool Robot(const std::string& state) const { return robot->botAnimator->IsInState(state); }
};

// Paint on the whole floor: the robot wipes the splash away and comes back; the hole takes no taps until the
// splash is gone, and the room stays shut. The paint is never used up.
TEST_F(Room062Test, PaintOnTheWholeFloorIsOnlyCleanedAway) {
    Use("Paint");
    EXPECT_FALSE(HoleTakesTaps());
    EXPECT_GT(SoundingCount(robot->spraySound), 0);
    RunSeconds(0.6f);
    EXPECT_TRUE(Robot("Cleaning"));
    EXPECT_FALSE(robot->Solved());
    EXPECT_FLOAT_EQ(SplashAlpha(), 1);
    // Mid-clean the hole ignores the hammer: the robot is on it.
    VR_EXPECT_OK(Play("use Hammer on 1.75,-1.71"));
    EXPECT_TRUE(InBar("Hammer"));
    EXPECT_FALSE(robot->floorBroken);
    ASSERT_TRUE(RunUntil([&] { return HoleTakesTaps(); }, 2));
    EXPECT_FLOAT_EQ(SplashAlpha(), 0);
    EXPECT_TRUE(Robot("Idle"));
    EXPECT_TRUE(InBar("Paint"));
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(level->IsOpening());
}

// The cloth waits for the open hole; paint over the open hole with no cloth only hisses. The hammer drops the
// four boards to local y -3 and is used up.
TEST_F(Room062Test, TheClothWaitsForTheHoleAndTheOpenHoleSwallowsNoRobot) {
    Use("Cloth");
    EXPECT_TRUE(InBar("Cloth"));
    EXPECT_FALSE(robot->clothPlaced);
    EXPECT_FLOAT_EQ(ClothAlpha(), 0);

    Use("Hammer");
    EXPECT_FALSE(InBar("Hammer"));
    EXPECT_TRUE(robot->floorBroken);
    RunSeconds(1.3f);
    for (auto* part : {&robot->floorPart00, &robot->floorPart01, &robot->floorPart02, &robot->floorPart03})
        EXPECT_FLOAT_EQ((*part)->GetTransform().LocalPosition().y, Level062Controller::FLOOR_DROP_Y);

    Use("Paint");
    EXPECT_GT(SoundingCount(robot->spraySound), 0);
    RunSeconds(1.5f);
    EXPECT_TRUE(HoleTakesTaps());
    EXPECT_TRUE(Robot("Idle"));
    EXPECT_FLOAT_EQ(SplashAlpha(), 0);
    EXPECT_FALSE(robot->Solved());

    Use("Cloth");
    EXPECT_FALSE(InBar("Cloth"));
    EXPECT_TRUE(robot->clothPlaced);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(ClothAlpha(), 1);
    EXPECT_EQ(completed, 0);
}

// Paint on the cloth sends the robot down and opens the exit once, with one success sound; afterwards the
// hole ignores the paint, also when asked directly.
TEST_F(Room062Test, TheRobotFallsOnceAndTheSolvedHoleIgnoresPaint) {
    Use("Hammer");
    RunSeconds(1.3f);
    Use("Cloth");
    RunSeconds(0.6f);
    Use("Paint");
    EXPECT_TRUE(robot->Solved());
    EXPECT_FALSE(HoleTakesTaps());
    RunFrames(2);
    EXPECT_TRUE(Robot("Falling"));
    EXPECT_FALSE(level->IsOpening());
    ASSERT_TRUE(RunUntil([&] { return level->IsOpening(); }, 1));
    EXPECT_EQ(SoundingCount(robot->successSound), 1);
    RunSeconds(1.5f);
    EXPECT_TRUE(Robot("Fallen"));
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(ClothAlpha(), 0);

    robot->holeCollider->SetEnabled(true);
    Use("Paint");
    robot->TapOnHole();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(SplashAlpha(), 0);
    EXPECT_EQ(SoundingCount(robot->successSound), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InBar("Paint"));
}

} // namespace
} // namespace vr::room062_test
