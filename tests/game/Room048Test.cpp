#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room048/Level048FinalPlank.h"
#include "game/rooms/room048/Level048Hole.h"
#include "game/rooms/room048/Level048LongPlank.h"
#include "game/rooms/room048/Level048Saw.h"
#include "game/rooms/room048/Level048Window.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room048_test {
namespace {

/// Room 48 as the loader places it; TakeSaw opens the window and takes the saw, Cut plays the way to the cut.
class Room048Test : public RoomFixture {
protected:
    Room048Test() : RoomFixture("048") {}

    std::string At(const std::string& rest) { return rootPath + "/" + rest; }
    Level048LongPlank* Plank() { return Part("LongPlank")->GetComponent<Level048LongPlank>(); }
    Level048Saw* SawView() { return Part("LongPlank/SawView")->GetComponent<Level048Saw>(); }
    Level048Hole* Hole() { return Part("Hole")->GetComponent<Level048Hole>(); }
    eng::Animator* Animator(const std::string& path) { return Part(path)->GetComponent<eng::Animator>(); }
    eng::Vec3 PlankAt() { return Part("LongPlank")->GetTransform().Position(); }

    void TakeSaw() {
        Item("Saw");
        Item("LongPlank/Plank00");
        VR_EXPECT_OK(Play("tap " + At("Window") + "\nwait 0.6\npick " + At("Saw")));
        ASSERT_TRUE(InBar("Saw"));
    }
    void Cut() {
        TakeSaw();
        VR_EXPECT_OK(Play("drag " + At("LongPlank") + " by -1.2 0 over 0.5\nwait 0.4\nuse Saw on " +
                          At("LongPlank") + "\nwait 2.6"));
        ASSERT_EQ(Animator("LongPlank/Plank00")->CurrentStateName(), "Fallen");
    }
};

TEST_F(Room048Test, TheShutWindowKeepsTheSawOutOfReach) {
    Item("Saw");
    // A tap aimed at the saw lands on the glass: it opens the window and leaves the saw on the sill.
    VR_EXPECT_OK(Play("tap " + At("Saw") + "\nwait 0.6"));
    EXPECT_TRUE(Part("Window")->GetComponent<Level048Window>()->IsOpened());
    EXPECT_FALSE(InBar("Saw"));
    EXPECT_EQ(NextHint(), "PickSaw");
    VR_EXPECT_OK(Play("pick " + At("Saw")));
    EXPECT_TRUE(InBar("Saw"));
}

TEST_F(Room048Test, ThePlankTakesTheSawOnlyWithinAUnitOfItsLeftLimit) {
    TakeSaw();
    Level048LongPlank* plank = Plank();
    const float ready = plank->leftBounce + 1;
    const eng::Vec3 start = PlankAt();
    // Slides measured from where the plank was taken: each keeps it on the slope; none before the mark is
    // within a unit of the left limit makes it ready.
    for (float to : {start.x - 0.3f, ready + 0.05f, ready}) {
        plank->BeginDragAt(start);
        plank->DragTo({to, start.y, 0});
        plank->BeginDragAt(PlankAt());
        EXPECT_NEAR(PlankAt().x, to, 1e-4f);
        EXPECT_NEAR(PlankAt().y, Level048LongPlank::SlopeY(to), 1e-4f) << "the plank keeps to the slope";
        EXPECT_FALSE(plank->readyToDestroy) << to;
        plank->DragTo({start.x, start.y, 0}); // and back
        Select("Saw");
        VR_EXPECT_OK(Play("tap " + At("LongPlank") + "\nwait 0.2"));
        EXPECT_TRUE(InBar("Saw")) << "the saw is kept while the plank is at " << to;
        EXPECT_EQ(Animator("LongPlank/SawView")->CurrentStateName(), "Idle");
    }
    // Past the right limit it stays where it was.
    const eng::Vec3 before = PlankAt();
    plank->BeginDragAt(before);
    plank->DragTo({before.x + 5, before.y, 0});
    EXPECT_NEAR(PlankAt().x, before.x, 1e-4f);
    // A finger far past the left limit leaves the plank where it was, yet its end now counts as slid up.
    plank->DragTo({before.x - 5, before.y, 0});
    EXPECT_NEAR(PlankAt().x, before.x, 1e-4f);
    EXPECT_TRUE(plank->readyToDestroy);
    // Ready, it no longer slides.
    plank->BeginDragAt(PlankAt());
    plank->DragTo({before.x - 0.2f, before.y, 0});
    EXPECT_NEAR(PlankAt().x, before.x, 1e-4f);
}

TEST_F(Room048Test, TheReleaseOfASlideIsNoTapAndLaterDragsDoNothing) {
    TakeSaw();
    Select("Saw");
    // The saw stays selected through the slide: letting go over the plank does not set the saw to work.
    VR_EXPECT_OK(Play("drag " + At("LongPlank") + " by -1.2 0 over 0.5\nwait 0.4"));
    ASSERT_TRUE(Plank()->readyToDestroy);
    EXPECT_TRUE(InBar("Saw"));
    EXPECT_EQ(Animator("LongPlank/SawView")->CurrentStateName(), "Idle");
    EXPECT_EQ(NextHint(), "SawPlank");
    const eng::Vec3 ready = PlankAt();
    VR_EXPECT_OK(Play("drag " + At("LongPlank") + " by 1.0 0 over 0.4\nwait 0.2"));
    EXPECT_NEAR(PlankAt().x, ready.x, 1e-4f) << "a drag after the plank is ready does nothing";
    EXPECT_TRUE(InBar("Saw"));
    // A tap of its own does.
    VR_EXPECT_OK(Play("tap " + At("LongPlank") + "\nwait 0.2"));
    EXPECT_FALSE(InBar("Saw"));
    EXPECT_EQ(Animator("LongPlank/SawView")->CurrentStateName(), "Sawing");
}

TEST_F(Room048Test, ThePlankIsSawnOnceTheBoardPlacedOnceAndTheExitOpensOnce) {
    // Nothing but the sawn-off board goes in the gap, and not before the cut.
    TakeSaw();
    VR_EXPECT_OK(Play("use Saw on " + At("Hole") + "\nwait 0.2"));
    EXPECT_TRUE(InBar("Saw"));
    EXPECT_FALSE(Hole()->readyToPlace);
    VR_EXPECT_OK(Play("drag " + At("LongPlank") + " by -1.2 0 over 0.5\nwait 0.4\nuse Saw on " +
                      At("LongPlank") + "\nwait 2.6"));
    ASSERT_TRUE(Hole()->readyToPlace);
    EXPECT_FALSE(Part("LongPlank")->GetComponent<eng::Collider2D>()->Enabled())
        << "the plank takes no more taps";
    // A second cut changes nothing: the board already lies on the floor and stays there.
    const eng::Vec3 fallen = Part("LongPlank/Plank00")->GetTransform().Position();
    SawView()->DestroyPlank();
    RunSeconds(1.2f);
    EXPECT_EQ(Animator("LongPlank/Plank00")->CurrentStateName(), "Fallen");
    EXPECT_NEAR((Part("LongPlank/Plank00")->GetTransform().Position() - fallen).Length(), 0, 1e-4f);
    EXPECT_EQ(NextHint(), "PickBoard");

    VR_EXPECT_OK(Play("pick " + At("LongPlank/Plank00") + "\nuse Plank00 on " + At("Hole") + "\nwait 2.2"));
    EXPECT_FALSE(InBar("LongPlank/Plank00"));
    EXPECT_TRUE(Hole()->IsPlaced());
    EXPECT_EQ(completed, 1);
    // The board's clip or the gap called again: nothing more happens.
    Part("Hole/Board")->GetComponent<Level048FinalPlank>()->OnPlace();
    Hole()->readyToPlace = true;
    Hole()->Place();
    RunSeconds(1.5f);
    EXPECT_EQ(Animator("Hole/Board")->CurrentStateName(), "Placed");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(NextHint(), "TapExit");
}

} // namespace
} // namespace vr::room048_test
