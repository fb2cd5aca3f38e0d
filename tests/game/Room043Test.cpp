#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room043/Level043Box.h"
#include "game/rooms/room043/Level043Doors.h"
#include "game/rooms/room043/Level043Scrap.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room043_test {
namespace {

/// Room 43 as the loader places it; the steps bring the player as far as a test needs.
class Room043Test : public RoomFixture {
protected:
    Room043Test() : RoomFixture("043") {}

    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* item : {"Umbrella", "Bag/Screwdriver", "Box/Tube/Crowbar"})
            Item(item);
    }

    std::string At(const std::string& rest) { return rootPath + "/" + rest; }
    Level043Box* Box() { return Part("Box")->GetComponent<Level043Box>(); }
    eng::Animator* BoxAnimator() { return Part("Box")->GetComponent<eng::Animator>(); }
    bool TakesTaps(const std::string& part) { return Part(part)->GetComponent<eng::Collider2D>()->Enabled(); }
    float LidAngle() { return Part("Box/Lid")->GetTransform().LocalRotation(); }

    void FindScrewdriver() {
        VR_EXPECT_OK(Play("pick " + At("Umbrella") + "\nuse Umbrella on " + At("Bag/Sack") +
                          "\nwait 1.4\ntap " + At("Bag/Clasp") + "\nwait 1\npick " + At("Bag/Screwdriver")));
        ASSERT_TRUE(InBar("Bag/Screwdriver"));
    }
    /// The screws are out and the lid has stuck half open.
    void UnscrewBox() {
        FindScrewdriver();
        VR_EXPECT_OK(Play("use Screwdriver on " + At("Box") + "\nwait 1.6"));
        ASSERT_TRUE(Box()->opened);
    }
    void TakeCrowbar() {
        UnscrewBox();
        VR_EXPECT_OK(Play("tap " + At("Box") + "\nwait 1.2\npick " + At("Box/Tube/Crowbar")));
        ASSERT_TRUE(InBar("Box/Tube/Crowbar"));
    }
};

TEST_F(Room043Test, ItemsDoNothingWhereTheyDoNotFitAndStayInTheBar) {
    // An empty hand: the bag stays on its shelf, the box shut, the latch on.
    VR_EXPECT_OK(
        Play("tap " + At("Bag/Sack") + "\ntap " + At("Box") + "\ntap " + At("Latch/Hasp") + "\nwait 1.5"));
    EXPECT_EQ(Part("Bag")->GetComponent<eng::Animator>()->CurrentStateName(), "OnShelf");
    EXPECT_EQ(BoxAnimator()->CurrentStateName(), "Shut");
    EXPECT_TRUE(TakesTaps("Latch/Hasp"));

    VR_EXPECT_OK(Play("pick " + At("Umbrella")));
    struct Case {
        const char* item;
        const char* cell;
        const char* target;
    };
    for (const Case& c : {Case{"Umbrella", "Umbrella", "Box"}, Case{"Umbrella", "Umbrella", "Latch/Hasp"}}) {
        VR_EXPECT_OK(Play(std::string("use ") + c.cell + " on " + At(c.target) + "\nwait 1.8"));
        EXPECT_TRUE(InBar(c.item)) << c.item << " on " << c.target;
    }
    VR_EXPECT_OK(Play("use Umbrella on " + At("Bag/Sack") + "\nwait 1.4\ntap " + At("Bag/Clasp") +
                      "\nwait 1\npick " + At("Bag/Screwdriver")));
    for (const Case& c : {Case{"Bag/Screwdriver", "Screwdriver", "Latch/Hasp"},
                          Case{"Bag/Screwdriver", "Screwdriver", "Bag/Sack"}}) {
        VR_EXPECT_OK(Play(std::string("use ") + c.cell + " on " + At(c.target) + "\nwait 1.8"));
        EXPECT_TRUE(InBar(c.item)) << c.item << " on " << c.target;
    }
    EXPECT_EQ(BoxAnimator()->CurrentStateName(), "Shut");
    EXPECT_TRUE(TakesTaps("Latch/Hasp"));
    EXPECT_EQ(completed, 0);
}

TEST_F(Room043Test, TheLidSticksOnceAndIsPushedOverOnce) {
    FindScrewdriver();
    // A tap while the screws come out neither skips the stuck lid nor pushes it over early.
    VR_EXPECT_OK(Play("use Screwdriver on " + At("Box") + "\nwait 0.3\ntap " + At("Box") + "\nwait 1.3"));
    EXPECT_FALSE(InBar("Bag/Screwdriver")) << "the screwdriver is used up";
    ASSERT_TRUE(Box()->opened);
    EXPECT_EQ(BoxAnimator()->speed, 0);
    const float stuck = LidAngle();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(LidAngle(), stuck) << "the lid stays half open until a tap";
    EXPECT_EQ(Part("Box/Tube")->GetComponent<eng::Animator>()->CurrentStateName(), "Inside");
    EXPECT_FALSE(TakesTaps("Box/Tube/Crowbar"));

    VR_EXPECT_OK(Play("tap " + At("Box")));
    EXPECT_TRUE(Box()->IsResumed());
    EXPECT_EQ(BoxAnimator()->speed, 1);
    EXPECT_FALSE(TakesTaps("Box")) << "the box takes no taps once pushed";
    // A second pause call (or a later event) does not freeze the box again.
    Box()->PauseAnimation();
    EXPECT_EQ(BoxAnimator()->speed, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(BoxAnimator()->CurrentStateName(), "Open");
    EXPECT_NE(Part("Box/Tube")->GetComponent<eng::Animator>()->CurrentStateName(), "Inside");
    EXPECT_TRUE(TakesTaps("Box/Tube/Crowbar"));

    // Opening the tube twice does not restart it.
    RunSeconds(1.5f);
    Box()->OpenTube();
    RunFrames(2);
    EXPECT_EQ(Part("Box/Tube")->GetComponent<eng::Animator>()->CurrentStateName(), "Open");
}

TEST_F(Room043Test, TheLatchBreaksOnceAndTheExitOpensOnce) {
    TakeCrowbar();
    // The crowbar does nothing on the pushed-open box.
    VR_EXPECT_OK(Play("use Crowbar on " + At("Box") + "\nwait 0.5"));
    EXPECT_TRUE(InBar("Box/Tube/Crowbar"));

    auto* doors = Part("Latch/Hasp")->GetComponent<Level043Doors>();
    VR_EXPECT_OK(Play("use Crowbar on " + At("Latch/Hasp")));
    EXPECT_FALSE(InBar("Box/Tube/Crowbar"));
    EXPECT_TRUE(doors->IsBroken());
    EXPECT_FALSE(TakesTaps("Latch/Hasp"));
    EXPECT_FALSE(Sounding(doors->unlockSound)) << "the latch snaps a second after the crowbar goes in";
    // A tap on the latch while the crowbar levers it changes nothing.
    VR_EXPECT_OK(Play("tap " + At("Latch/Hasp") + "\nwait 0.5"));
    EXPECT_EQ(completed, 0);
    RunSeconds(0.6f);
    EXPECT_TRUE(Sounding(doors->unlockSound));
    RunSeconds(2.5f);
    EXPECT_EQ(Part("Latch")->GetComponent<eng::Animator>()->CurrentStateName(), "Broken");
    EXPECT_EQ(completed, 1);

    // The latch's clip event again, or a tap on the open box: the room is not completed twice.
    Part("Latch")->GetComponent<Level043Scrap>()->OpenDoors();
    VR_EXPECT_OK(Play("tap " + At("Box") + "\nwait 1.5"));
    EXPECT_EQ(completed, 1);
}

TEST_F(Room043Test, HintsFollowTheSteps) {
    EXPECT_EQ(NextHint(), "PickUmbrella");
    VR_EXPECT_OK(Play("pick " + At("Umbrella")));
    EXPECT_EQ(NextHint(), "UseUmbrella");
    VR_EXPECT_OK(Play("use Umbrella on " + At("Bag/Sack") + "\nwait 0.3"));
    EXPECT_EQ(NextHint(), "") << "nothing to do while the bag falls";
    VR_EXPECT_OK(Play("wait 1.1"));
    EXPECT_EQ(NextHint(), "OpenBag");
    VR_EXPECT_OK(Play("tap " + At("Bag/Clasp") + "\nwait 1"));
    EXPECT_EQ(NextHint(), "PickScrewdriver");
    VR_EXPECT_OK(Play("pick " + At("Bag/Screwdriver")));
    EXPECT_EQ(NextHint(), "UseScrewdriver");
    VR_EXPECT_OK(Play("use Screwdriver on " + At("Box") + "\nwait 0.3"));
    EXPECT_EQ(NextHint(), "") << "nothing to do while the screws come out";
    VR_EXPECT_OK(Play("wait 1.3"));
    EXPECT_EQ(NextHint(), "PushLid");
    VR_EXPECT_OK(Play("tap " + At("Box") + "\nwait 0.2"));
    EXPECT_EQ(NextHint(), "");
    VR_EXPECT_OK(Play("wait 1"));
    EXPECT_EQ(NextHint(), "PickCrowbar");
    VR_EXPECT_OK(Play("pick " + At("Box/Tube/Crowbar")));
    EXPECT_EQ(NextHint(), "UseCrowbar");
    VR_EXPECT_OK(Play("use Crowbar on " + At("Latch/Hasp") + "\nwait 0.5"));
    EXPECT_EQ(NextHint(), "");
    VR_EXPECT_OK(Play("wait 2.5"));
    EXPECT_EQ(NextHint(), "TapExit");
}

} // namespace
} // namespace vr::room043_test
