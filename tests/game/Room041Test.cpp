#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room041/Level041Axe.h"
#include "game/rooms/room041/Level041Controller.h"
#include "game/rooms/room041/Level041Plank.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room041_test {
namespace {

/// Room 41 as the loader places it; MakeAxe plays the way to the axe.
class Room041Test : public RoomFixture {
protected:
    Room041Test() : RoomFixture("041") {}

    std::string At(const std::string& rest) { return rootPath + "/" + rest; }
    eng::Animator* Swing() { return Part("Swing")->GetComponent<eng::Animator>(); }
    eng::Animator* PlankAnimator(const std::string& plank) {
        return Part(plank)->GetComponent<eng::Animator>();
    }
    bool PlankTakesTaps(const std::string& plank) {
        return Part(plank)->GetComponent<eng::Collider2D>()->Enabled();
    }
    Level041Controller* Boards() { return room->GetComponent<Level041Controller>(); }

    void FindParts() {
        Item("Key");
        Item("Handle");
        Item("Chest/Head");
        Item("Axe");
        VR_EXPECT_OK(Play("pick " + At("Key") + "\nuse Key on " + At("Chest/Padlock") + "\nwait 0.8\npick " +
                          At("Chest/Head") + "\npick " + At("Handle")));
        ASSERT_TRUE(InBar("Chest/Head"));
        ASSERT_TRUE(InBar("Handle"));
    }
    void MakeAxe() {
        FindParts();
        VR_EXPECT_OK(Play("use Head on Handle\nwait 0.3"));
        ASSERT_TRUE(InBar("Axe"));
    }
};

TEST_F(Room041Test, APlankTakesNothingButTheAxe) {
    // Nothing selected, the key, the bare head, the bare handle: the planks stay and the axe stays at rest.
    VR_EXPECT_OK(Play("tap " + At("Plank01") + "\nwait 0.2"));
    Item("Key");
    VR_EXPECT_OK(Play("pick " + At("Key") + "\nuse Key on " + At("Plank02") + "\nwait 0.2"));
    EXPECT_TRUE(InBar("Key")) << "the key is not used up on a plank";
    VR_EXPECT_OK(Play("use Key on " + At("Chest/Padlock") + "\nwait 0.8\npick " + At("Chest/Head") +
                      "\npick " + At("Handle")));
    // Selected straight from the bar: tapping one's cell while the other is selected would fit them together.
    for (const char* item : {"Head", "Handle"}) {
        Select(item);
        VR_EXPECT_OK(Play("tap " + At("Plank01") + "\nwait 0.2"));
        EXPECT_EQ(Swing()->CurrentStateName(), "Idle") << item;
    }
    EXPECT_TRUE(PlankTakesTaps("Plank01"));
    EXPECT_TRUE(PlankTakesTaps("Plank02"));
    EXPECT_EQ(Boards()->planksLeft, 2);
}

TEST_F(Room041Test, TheSecondPlankWaitsWhileTheAxeSwingsAtTheFirst) {
    MakeAxe();
    VR_EXPECT_OK(Play("use Axe on " + At("Plank01")));
    EXPECT_FALSE(PlankTakesTaps("Plank01"));
    // At the wind-up, just before the blow and just after it: the lower plank ignores the axe.
    for (float wait : {0.1f, 0.3f, 0.25f}) {
        RunSeconds(wait);
        ASSERT_EQ(Swing()->CurrentStateName(), "ChopPlank01");
        VR_EXPECT_OK(Play("tap " + At("Plank02")));
        EXPECT_TRUE(PlankTakesTaps("Plank02")) << "a tap while the axe swings leaves the plank nailed";
        EXPECT_NE(NextHint(), "ChopPlank02") << "no hint sends the axe at the plank while it swings";
    }
    RunSeconds(1);
    EXPECT_EQ(Swing()->CurrentStateName(), "Idle") << "the ignored tap left no swing queued";
    EXPECT_EQ(PlankAnimator("Plank02")->CurrentStateName(), "Nailed");
    EXPECT_EQ(Boards()->planksLeft, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(InBar("Axe")) << "the axe is not used up";

    EXPECT_EQ(NextHint(), "ChopPlank02");
    VR_EXPECT_OK(Play("tap " + At("Plank02") + "\nwait 2"));
    EXPECT_EQ(PlankAnimator("Plank02")->CurrentStateName(), "Broken");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InBar("Axe"));
}

TEST_F(Room041Test, EachPlankCountsOnceAndTheExitOpensOnce) {
    auto* axe = Part("Swing")->GetComponent<Level041Axe>();
    axe->DestroyPlank01();
    axe->DestroyPlank01();
    RunSeconds(1.5f);
    EXPECT_EQ(Boards()->planksLeft, 1);
    EXPECT_EQ(PlankAnimator("Plank01")->CurrentStateName(), "Broken");
    EXPECT_EQ(completed, 0) << "one plank still bars the exit";

    axe->DestroyPlank02();
    axe->DestroyPlank02();
    RunSeconds(1.5f);
    EXPECT_EQ(Boards()->planksLeft, 0);
    EXPECT_EQ(completed, 1);
    // With no plank left, further calls open nothing again.
    Boards()->RemovePlank();
    RunSeconds(1.5f);
    EXPECT_EQ(Boards()->planksLeft, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(Room041Test, APlankWhoseTriggerTheAxeLacksIsReported) {
    auto* plank = Part("Plank01")->GetComponent<Level041Plank>();
    std::vector<std::string> problems;
    plank->CheckTrigger(problems);
    EXPECT_TRUE(problems.empty());
    plank->trigger = "Chop03";
    plank->CheckTrigger(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Chop03"), std::string::npos);
}

} // namespace
} // namespace vr::room041_test
