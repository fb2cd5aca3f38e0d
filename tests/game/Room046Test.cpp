#include "RoomFixture.h"
#include "engine/core/Transform.h"
#include "game/interaction/Entity.h"
#include "game/rooms/room046/Level046Scroll.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room046_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room046/";

/// Room 46 placed as the loader places it, its crank followed into the bar.
class Room046Test : public RoomFixture {
protected:
    Room046Test() : RoomFixture("046") {}

    void SetUp() override {
        RoomFixture::SetUp();
        Item("Crank");
    }

    float TipScale() { return Part("Tip")->GetTransform().LocalScale().x; }
    bool Active(const std::string& part) { return Part(part)->ActiveSelf(); }
    void PullBookAndTakeCrank() {
        VR_EXPECT_OK(Tap(kRoom + "Bookcase/Teal/Grip"));
        RunSeconds(1.2f);
        VR_EXPECT_OK(Play("pick " + kRoom + "Crank"));
    }
};

// The scroll unrolls the tip and a tap on the tip folds it, each with the paper's rustle; a tap that turns
// the tip round half-way wins over the move it interrupts, so the tip never ends the wrong way.
TEST_F(Room046Test, TheTipUnrollsAndFoldsAway) {
    auto* scroll = Part("Scroll")->GetComponent<Level046Scroll>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(TipScale(), 0.0f);
    VR_EXPECT_OK(Tap(kRoom + "Scroll"));
    EXPECT_TRUE(Sounding(scroll->paperSound));
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(TipScale(), 1.0f);
    // While it shows, the tip covers the books: the tap folds it and leaves the teal book in its row.
    VR_EXPECT_OK(Tap("-1.71,0.43"));
    RunSeconds(0.6f);
    EXPECT_EQ(TipScale(), 0.0f);
    EXPECT_TRUE(Active("Bookcase/Teal/Grip"));
    EXPECT_FALSE(Active("Crank"));

    // Turned round half-way, either way.
    VR_EXPECT_OK(Tap(kRoom + "Scroll"));
    RunSeconds(0.15f);
    VR_EXPECT_OK(Tap("0,0.6"));
    RunSeconds(1);
    EXPECT_EQ(TipScale(), 0.0f);
    Part("Tip")->GetTransform().SetLocalScale({1, 1, 1});
    VR_EXPECT_OK(Tap("0,0.6"));
    RunSeconds(0.4f); // shrunk clear of the scroll, not yet gone
    EXPECT_GT(TipScale(), 0.0f);
    VR_EXPECT_OK(Tap(kRoom + "Scroll"));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(TipScale(), 1.0f);
    EXPECT_EQ(completed, 0);
}

// Only the teal book tips out, once, and drops the crank; the crank does nothing but on the winch's shaft.
TEST_F(Room046Test, OnlyTheTealBookHidesTheCrankForTheWinch) {
    for (const char* book : {"Coral", "Leaf", "Brass", "Steel"}) {
        SCOPED_TRACE(book);
        VR_EXPECT_OK(Tap(kRoom + "Bookcase/" + book));
        RunSeconds(0.3f);
        EXPECT_FALSE(Active("Crank"));
    }
    VR_EXPECT_OK(Tap(kRoom + "Winch/Socket"));
    RunSeconds(0.3f);
    EXPECT_FALSE(Active("Winch/Crank"));

    VR_EXPECT_OK(Tap(kRoom + "Bookcase/Teal/Grip"));
    RunSeconds(1.2f);
    ASSERT_TRUE(Active("Crank"));
    const eng::Vec3 landed = Part("Crank")->GetTransform().Position();
    EXPECT_NEAR(landed.y, -1.95f, 1e-3f);
    // A second tap on the book neither tips it again nor throws the crank about.
    VR_EXPECT_OK(Tap("-1.71,0.3"));
    RunSeconds(1.2f);
    EXPECT_NEAR(Part("Crank")->GetTransform().Position().x, landed.x, 1e-3f);
    EXPECT_NEAR(Part("Crank")->GetTransform().Position().y, landed.y, 1e-3f);

    VR_EXPECT_OK(Play("pick " + kRoom + "Crank"));
    for (const char* target : {"Bookcase/Teal", "Shutter", "Exit", "Scroll"}) {
        SCOPED_TRACE(target);
        VR_EXPECT_OK(Play(std::string("use Crank on ") + kRoom + target));
        RunSeconds(0.6f);
        Bar().Deselect();
        EXPECT_TRUE(InBar("Crank"));
        EXPECT_FALSE(Active("Winch/Crank"));
    }
    EXPECT_EQ(completed, 0);
}

// The crank on the winch and a turn of it roll the shutter up and open the exit, once; before that the exit
// takes no tap, and the turned crank is dead.
TEST_F(Room046Test, TheTurnedCrankOpensTheExitOnce) {
    VR_EXPECT_OK(Tap(kRoom + "Exit"));
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 0);
    PullBookAndTakeCrank();
    VR_EXPECT_OK(Play("use Crank on " + kRoom + "Winch/Socket"));
    RunSeconds(0.5f);
    EXPECT_FALSE(InBar("Crank"));
    EXPECT_TRUE(Active("Winch/Crank"));
    EXPECT_FALSE(Active("Winch/Socket"));
    EXPECT_EQ(completed, 0);

    VR_EXPECT_OK(Tap(kRoom + "Winch/Crank/Grip"));
    RunSeconds(0.5f);
    // Half-way the room is locked against taps and the crank's grip is gone: a tap changes nothing.
    VR_EXPECT_OK(Tap("1.81,0.45"));
    RunSeconds(2.5f);
    EXPECT_FALSE(Active("Shutter"));
    EXPECT_TRUE(level->isRoomOpened());
    EXPECT_EQ(completed, 1);
    const float angle = Part("Winch/Crank")->GetTransform().LocalRotation();
    VR_EXPECT_OK(Tap("1.81,0.45"));
    RunSeconds(2);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Part("Winch/Crank")->GetTransform().LocalRotation(), angle, 1e-3f);
}

// The hints follow the player: each step is offered only while it is the next thing to do.
TEST_F(Room046Test, HintsFollowTheSteps) {
    EXPECT_EQ(NextHint(), "PullBook");
    VR_EXPECT_OK(Tap(kRoom + "Bookcase/Teal/Grip"));
    RunSeconds(1.2f);
    EXPECT_EQ(NextHint(), "PickCrank");
    VR_EXPECT_OK(Play("pick " + kRoom + "Crank"));
    EXPECT_EQ(NextHint(), "UseCrank");
    VR_EXPECT_OK(Play("use Crank on " + kRoom + "Winch/Socket"));
    RunSeconds(0.5f);
    EXPECT_EQ(NextHint(), "TurnCrank");
    VR_EXPECT_OK(Tap(kRoom + "Winch/Crank/Grip"));
    RunSeconds(3);
    EXPECT_EQ(NextHint(), "TapExit");
}

} // namespace
} // namespace vr::room046_test
