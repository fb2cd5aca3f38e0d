#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room032/Level032Fence.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room032_test {
namespace {

/// Room 32 placed as the loader places it.
class Room032Test : public RoomFixture {
protected:
    Room032Test() : RoomFixture("032") {}

    Level032Fence* fence = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        fence = Part("Fence")->GetComponent<Level032Fence>();
        Item("Box/Screwdriver");
        Item("Cabinet/Cutters");
    }

    std::string At(const std::string& rest) const { return rootPath + "/" + rest; }
    bool Takes(const std::string& part) { return Part(part)->GetComponent<eng::Collider2D>()->Enabled(); }
    bool InState(const std::string& part, const std::string& state) {
        return Part(part)->GetComponent<eng::Animator>()->IsInState(state);
    }
    void TakeTheCutters() {
        VR_EXPECT_OK(Play("tap " + At("Box") + "\nwait 1.2\npick " + At("Box/Screwdriver") +
                          "\nuse Screwdriver on " + At("Cabinet/Door") + "\nwait 1.7\npick " +
                          At("Cabinet/Cutters")));
        ASSERT_TRUE(InBar("Cabinet/Cutters"));
    }
};

// The tools come in their order: the screwdriver only out of the opened box, the cutters only once the
// screwdriver has opened the cabinet; the screwdriver on the fence or a bare tap anywhere changes nothing.
TEST_F(Room032Test, EachToolIsReachedOnlyThroughTheOneBefore) {
    VR_EXPECT_OK(Play("tap " + At("Cabinet/Door") + "\ntap " + At("Fence") + "\nwait 0.5"));
    EXPECT_FALSE(Takes("Box/Screwdriver") || Takes("Cabinet/Cutters"));
    EXPECT_TRUE(InState("Cabinet", "Shut") && InState("Fence", "Whole"));

    VR_EXPECT_OK(Play("tap " + At("Box") + "\nwait 1.2"));
    EXPECT_TRUE(Takes("Box/Screwdriver"));
    EXPECT_FALSE(Takes("Box")) << "the open box takes no more taps";
    VR_EXPECT_OK(
        Play("pick " + At("Box/Screwdriver") + "\nuse Screwdriver on " + At("Fence") + "\nwait 0.5"));
    EXPECT_TRUE(InBar("Box/Screwdriver"));
    EXPECT_FALSE(fence->IsCutting());
    EXPECT_FALSE(Takes("Cabinet/Cutters"));

    VR_EXPECT_OK(Play("use Screwdriver on " + At("Cabinet/Door")));
    EXPECT_EQ(Item("Box/Screwdriver"), nullptr) << "the screwdriver is used up";
    EXPECT_FALSE(Takes("Cabinet/Door"));
    VR_EXPECT_OK(Play("wait 1.7"));
    EXPECT_TRUE(Takes("Cabinet/Cutters"));
    EXPECT_EQ(completed, 0);
}

// The cutters cut one hole: the fence's own tap area goes off, the exit opens once, and neither the fence's
// tap nor its animation's calls arriving again open or cut anything twice.
TEST_F(Room032Test, TheCuttersOpenTheExitOnce) {
    TakeTheCutters();
    VR_EXPECT_OK(Play("use Cutters on " + At("Fence")));
    EXPECT_TRUE(fence->IsCutting());
    EXPECT_EQ(Item("Cabinet/Cutters"), nullptr);
    EXPECT_FALSE(level->IsOpening()) << "the exit waits for the hole";
    ASSERT_TRUE(RunUntil([&] { return level->IsOpening(); }, 3.5f));
    EXPECT_FALSE(Takes("Fence"));
    ASSERT_TRUE(RunUntil([&] { return level->isRoomOpened(); }, 2));
    EXPECT_TRUE(InState("Fence", "Cut"));

    fence->OpenRoom();
    level->OpenRoom();
    fence->PlayCutSound();
    fence->PlayFenceSound();
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InState("Fence", "Cut"));
}

} // namespace
} // namespace vr::room032_test
