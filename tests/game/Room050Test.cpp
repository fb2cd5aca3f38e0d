#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Entity.h"
#include "game/rooms/room050/Level050Board.h"
#include "game/rooms/room050/Level050Tip.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room050_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room050/";
// Where the folded note sits, behind the board until the board is down.
const std::string kNoteSpot = "-1.2,-0.28";

/// Room 50 placed as the loader places it, its rod, hook and hooked rod followed into the bar.
class Room050Test : public RoomFixture {
protected:
    Room050Test() : RoomFixture("050") {}

    void SetUp() override {
        RoomFixture::SetUp();
        Item("Rod");
        Item("Hook");
        Item("HookRod");
    }

    bool Active(const std::string& part) { return Part(part)->ActiveSelf(); }
    std::string State(const std::string& part) {
        return Part(part)->GetComponent<eng::Animator>()->CurrentStateName(0);
    }
    float BarY() { return Part("Mechanism/Bar")->GetTransform().LocalPosition().y; }
    void MakeHookedRod() {
        VR_EXPECT_OK(Play("pick " + kRoom + "Rod"));
        VR_EXPECT_OK(Play("pick " + kRoom + "Hook"));
        VR_EXPECT_OK(Play("use Rod on Hook"));
        RunSeconds(0.5f);
        ASSERT_TRUE(InBar("HookRod"));
    }
};

// The board hides the note: a tap there tips the board over, once; only then does the note open, once, grow
// to the middle of the screen and end pinned small to the pillar. Later taps and repeated calls change
// nothing.
TEST_F(Room050Test, TheBoardHidesTheNoteThatOpensOnce) {
    VR_EXPECT_OK(Tap(kNoteSpot));
    RunSeconds(0.8f);
    EXPECT_EQ(State("Board"), "Down");
    EXPECT_FALSE(Part("Board")->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_FALSE(Active("Note/Sheet"));
    EXPECT_EQ(State("Note"), "Folded");
    const eng::Vec3 down = Part("Board")->GetTransform().Position();
    Part("Board")->GetComponent<Level050Board>()->Move();
    RunSeconds(0.8f);
    EXPECT_EQ(State("Board"), "Down");
    EXPECT_NEAR(Part("Board")->GetTransform().Position().y, down.y, 1e-3f);

    VR_EXPECT_OK(Tap(kNoteSpot));
    RunSeconds(0.8f);
    EXPECT_TRUE(Active("Note/Sheet"));
    EXPECT_NEAR(Part("Note/Sheet")->GetTransform().LocalScale().x, 1.0f, 0.05f);
    RunSeconds(2.5f);
    EXPECT_EQ(State("Note"), "Pinned");
    EXPECT_NEAR(Part("Note/Sheet")->GetTransform().LocalScale().x, 0.28f, 1e-3f);
    // The spot is dead now, and the tip called again from data does not play again.
    VR_EXPECT_OK(Tap(kNoteSpot));
    Part("Note")->GetComponent<Level050Tip>()->Show();
    RunSeconds(0.5f);
    EXPECT_EQ(State("Note"), "Pinned");
    EXPECT_NEAR(Part("Note/Sheet")->GetTransform().LocalScale().x, 0.28f, 1e-3f);
    EXPECT_EQ(completed, 0);
}

// Only the hooked rod reaches the ring, and only once the board is down: the rod and the hook alone, and the
// hooked rod on the propped board, leave the bar across the exit.
TEST_F(Room050Test, OnlyTheHookedRodPullsTheRing) {
    VR_EXPECT_OK(Tap(kRoom + "Mechanism/Vent"));
    RunSeconds(0.8f);
    ASSERT_EQ(State("Board"), "Down");
    VR_EXPECT_OK(Play("pick " + kRoom + "Rod"));
    VR_EXPECT_OK(Play("pick " + kRoom + "Hook"));
    for (const char* item : {"Rod", "Hook"}) {
        SCOPED_TRACE(item);
        VR_EXPECT_OK(Play(std::string("use ") + item + " on " + kRoom + "Mechanism/Vent"));
        RunSeconds(0.5f);
        Bar().Deselect();
        EXPECT_TRUE(InBar(item));
        EXPECT_EQ(State("Mechanism"), "Barred");
    }
    VR_EXPECT_OK(Play("use Rod on Hook"));
    RunSeconds(0.5f);
    ASSERT_TRUE(InBar("HookRod"));
    VR_EXPECT_OK(Play("use HookRod on " + kRoom + "Exit"));
    RunSeconds(0.5f);
    Bar().Deselect();
    EXPECT_TRUE(InBar("HookRod"));
    EXPECT_EQ(State("Mechanism"), "Barred");
    EXPECT_EQ(completed, 0);
}

// The hooked rod on a grate still behind the board taps the board; on the bare grate it pulls the ring once:
// the bar falls, the exit opens once and the grate takes no more taps.
TEST_F(Room050Test, ThePulledRingDropsTheBarAndOpensTheExitOnce) {
    MakeHookedRod();
    VR_EXPECT_OK(Play("use HookRod on " + kRoom + "Board"));
    RunSeconds(0.8f);
    Bar().Deselect();
    EXPECT_TRUE(InBar("HookRod"));
    EXPECT_EQ(State("Board"), "Down");
    EXPECT_EQ(State("Mechanism"), "Barred");
    EXPECT_NEAR(BarY(), 0.6f, 1e-3f);

    VR_EXPECT_OK(Play("use HookRod on " + kRoom + "Mechanism/Vent"));
    RunSeconds(0.3f);
    EXPECT_FALSE(InBar("HookRod"));
    EXPECT_EQ(completed, 0);
    RunSeconds(2.5f);
    EXPECT_EQ(State("Mechanism"), "Open");
    EXPECT_NEAR(BarY(), -1.42f, 1e-3f);
    EXPECT_FALSE(Part("Mechanism/Vent")->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_EQ(completed, 1);
    VR_EXPECT_OK(Tap(kRoom + "Mechanism/VentBack"));
    RunSeconds(2);
    EXPECT_EQ(State("Mechanism"), "Open");
    EXPECT_EQ(completed, 1);
}

// The hints follow the player: each step is offered only while it is the next thing to do.
TEST_F(Room050Test, HintsFollowTheSteps) {
    EXPECT_EQ(OfferedHints(), "MoveBoard PickRod PickHook");
    VR_EXPECT_OK(Tap(kRoom + "Board"));
    RunSeconds(0.8f);
    EXPECT_EQ(OfferedHints(), "OpenNote PickRod PickHook");
    VR_EXPECT_OK(Tap(kNoteSpot));
    RunSeconds(3.2f);
    EXPECT_EQ(NextHint(), "PickRod");
    VR_EXPECT_OK(Play("pick " + kRoom + "Rod"));
    EXPECT_EQ(NextHint(), "PickHook");
    VR_EXPECT_OK(Play("pick " + kRoom + "Hook"));
    EXPECT_EQ(NextHint(), "Combine");
    VR_EXPECT_OK(Play("use Rod on Hook"));
    RunSeconds(0.5f);
    EXPECT_EQ(NextHint(), "PullRing");
    VR_EXPECT_OK(Play("use HookRod on " + kRoom + "Mechanism/Vent"));
    RunSeconds(3);
    EXPECT_EQ(NextHint(), "TapExit");
}

} // namespace
} // namespace vr::room050_test
