#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "game/interaction/Entity.h"
#include "game/rooms/room059/Level059Cord.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room059_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room059/";

/// Room 59 placed as the loader places it, its items followed into the bar.
class Room059Test : public RoomFixture {
protected:
    Room059Test() : RoomFixture("059") {}

    Level059Cord* cord = nullptr;
    eng::Animator* pot = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        cord = Part("Cord")->GetComponent<Level059Cord>();
        pot = Part("Pot")->GetComponent<eng::Animator>();
        ASSERT_NE(cord, nullptr);
        ASSERT_NE(pot, nullptr);
        for (const char* name : {"Seeds", "CanEmpty", "CanFull", "Pot/Key"})
            Item(name);
    }

    void Use(const std::string& item, const std::string& target) {
        VR_EXPECT_OK(Play("use " + item + " on " + kRoom + target));
        RunSeconds(0.6f);
    }
    void Sow() {
        VR_EXPECT_OK(Play("pick " + kRoom + "Seeds"));
        Use("Seeds", "Pot/Soil");
    }
    void Water() {
        VR_EXPECT_OK(Play("pick " + kRoom + "CanEmpty"));
        Use("CanEmpty", "Barrel");
        RunSeconds(1.0f);
        Use("CanFull", "Pot/WaterSpot");
        RunSeconds(1.5f);
    }
    void PullCord(float by) {
        VR_EXPECT_OK(Play("drag " + kRoom + "Cord by 0 " + std::to_string(-by) + " over 0.4"));
        RunSeconds(1.0f);
    }
    bool Active(const std::string& part) { return Part(part)->ActiveSelf(); }
};

// A tug short of the mark springs back and leaves the blind down; the full pull counts once and the cord then
// takes no more hold, so the blind's move never plays again.
TEST_F(Room059Test, OnlyAFullPullRaisesTheBlindOnce) {
    const float restY = Part("Cord")->GetTransform().Position().y;
    PullCord(0.35f);
    EXPECT_FALSE(cord->IsPulled());
    EXPECT_FALSE(Active("Sunbeam"));
    EXPECT_NEAR(Part("Cord")->GetTransform().Position().y, restY, 0.01f);
    EXPECT_FALSE(pot->GetBool("Sunlit"));

    PullCord(0.9f);
    EXPECT_TRUE(cord->IsPulled());
    EXPECT_TRUE(Active("Sunbeam"));
    EXPECT_TRUE(pot->GetBool("Sunlit"));
    EXPECT_NEAR(Part("Cord")->GetTransform().Position().y, restY, 0.01f);

    // Held again (as the data's own methods would be called), the handle does not move.
    cord->BeginPullAt(restY);
    cord->PullTo(restY - 1);
    cord->EndPull();
    EXPECT_NEAR(Part("Cord")->GetTransform().Position().y, restY, 0.01f);
}

// The bud needs both water and sun, in either order; neither alone shows the key.
TEST_F(Room059Test, TheFlowerOpensWithSunThenWater) {
    Sow();
    ASSERT_TRUE(Active("Pot/Plant"));
    PullCord(0.9f);
    EXPECT_TRUE(pot->IsInState("Sprout"));
    EXPECT_FALSE(Active("Pot/Key"));
    Water();
    RunSeconds(1.2f);
    EXPECT_TRUE(pot->IsInState("Bloomed"));
    EXPECT_TRUE(Active("Pot/Key"));
    EXPECT_EQ(completed, 0);
}

TEST_F(Room059Test, TheFlowerOpensWithWaterThenSun) {
    Sow();
    Water();
    RunSeconds(1.2f);
    EXPECT_TRUE(pot->IsInState("Grown"));
    EXPECT_FALSE(Active("Pot/Key"));
    PullCord(0.9f);
    RunSeconds(1.2f);
    EXPECT_TRUE(pot->IsInState("Bloomed"));
    EXPECT_TRUE(Active("Pot/Key"));
    EXPECT_EQ(completed, 0);
}

// Items only work where they belong: the full can needs the sprout, the seeds the bare soil, the barrel only
// the empty can; a wrong use leaves the item in the bar.
TEST_F(Room059Test, ItemsDoNothingWhereTheyDoNotFit) {
    VR_EXPECT_OK(Play("pick " + kRoom + "Seeds"));
    VR_EXPECT_OK(Play("pick " + kRoom + "CanEmpty"));
    Use("Seeds", "Barrel");
    Use("Seeds", "Padlock");
    Use("CanEmpty", "Pot/Soil");
    Use("CanEmpty", "Padlock");
    Bar().Deselect();
    EXPECT_TRUE(InBar("Seeds"));
    EXPECT_TRUE(InBar("CanEmpty"));
    EXPECT_FALSE(Active("Pot/Plant"));
    EXPECT_FALSE(Active("CanFull"));

    Use("CanEmpty", "Barrel");
    RunSeconds(1.0f);
    EXPECT_TRUE(InBar("CanFull"));
    Use("CanFull", "Pot/Soil");
    Use("CanFull", "Barrel");
    Bar().Deselect();
    EXPECT_TRUE(InBar("CanFull"));
    EXPECT_TRUE(pot->IsInState("Sprout"));
    EXPECT_FALSE(pot->GetBool("Watered"));
}

// The key opens the room once; later taps change nothing and it is never completed again.
TEST_F(Room059Test, TheKeyOpensTheExitOnce) {
    Sow();
    Water();
    PullCord(0.9f);
    RunSeconds(1.2f);
    VR_EXPECT_OK(Play("pick " + kRoom + "Pot/Key"));
    Use("Key", "Barrel");
    Bar().Deselect();
    EXPECT_TRUE(InBar("Pot/Key"));
    EXPECT_EQ(completed, 0);
    Use("Key", "Padlock");
    RunSeconds(2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Active("Padlock"));
    VR_EXPECT_OK(Tap(kRoom + "Barrel"));
    RunSeconds(1.0f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room059_test
