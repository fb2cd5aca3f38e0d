#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room030/Level030Button.h"
#include "game/rooms/room030/Level030Controller.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room030_test {
namespace {

std::string At(const std::string& rest) {
    return "/Main/SceneContainer/Rooms/Room030/" + rest;
}

/// Room 30 placed as the loader places it, under the fixed 1/60 s clock of headless runs.
class Room030Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room030TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level030Controller* panel = nullptr;
    LevelController* level = nullptr;
    int completions = 0;
    int shakes = 0;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room030/room030.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        level = room->GetComponent<LevelController>();
        panel = Find(At("Display"))->GetComponent<Level030Controller>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->validPassword.size(), 4u);
        engine->Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completions; });
        engine->Bus().Subscribe<ShakeSceneEvent>(this, [this](const ShakeSceneEvent&) { ++shakes; });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    /// Taps the button of colour `c` through the input path and lets it spring back.
    void Press(char c) {
        VR_EXPECT_OK(Tap(At(std::string("Button") + c)));
        RunSeconds(0.2f);
    }
    /// A colour of the room's buttons that is not `c`.
    char OtherThan(char c) const { return c == 'R' ? 'G' : 'R'; }
    bool Lit(int lamp) { return Find(At("Display/Lamp" + std::to_string(lamp) + "/On"))->ActiveSelf(); }
};

// Every colour of the order has a button of that colour wired to the panel.
TEST_F(Room030Test, EveryColourOfTheOrderHasItsButton) {
    for (char c : panel->validPassword) {
        eng::GameObject* button = Find(At(std::string("Button") + c));
        ASSERT_NE(button, nullptr) << "no button for '" << c << "'";
        auto* b = button->GetComponent<Level030Button>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->color, std::string(1, c));
        EXPECT_EQ(b->controller.Get(), panel);
    }
}

// The order grows with right presses and starts over at the first wrong one, with one buzz and one shake each
// time; a wrong first press starts over at once, a wrong press after a right one only at that press.
TEST_F(Room030Test, WrongColourStartsTheOrderOver) {
    const std::string order = panel->validPassword;
    struct Case {
        std::string presses;
        std::string left; // what the panel holds afterwards
        int resets;
    };
    const Case cases[] = {
        {std::string(1, OtherThan(order[0])), "", 1},
        {order.substr(0, 1), order.substr(0, 1), 0},
        {order.substr(0, 1) + OtherThan(order[1]), "", 1},
        {order.substr(0, 3), order.substr(0, 3), 0},
        {order.substr(0, 3) + OtherThan(order[3]), "", 1},
        {std::string(1, OtherThan(order[0])) + order.substr(0, 2), order.substr(0, 2), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        panel->currentPassword.clear();
        RunSeconds(0.8f);
        shakes = 0;
        for (char press : c.presses)
            Press(press);
        EXPECT_EQ(panel->currentPassword, c.left);
        EXPECT_EQ(shakes, c.resets);
        EXPECT_EQ(SoundingCount(panel->errorSound), c.resets > 0 ? 1 : 0);
        for (int lamp = 0; lamp < 4; ++lamp)
            EXPECT_EQ(Lit(lamp), size_t(lamp) < c.left.size()) << lamp;
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(level->IsOpening());
    }
}

// The full order opens the exit with the success sound. In the second the leaves slide the room controller
// does not count the room as opened yet: a button pressed then, a colour entered by data or a tap on the
// screen neither adds to the finished order (no buzz, no shake) nor plays the success or opens the room
// again.
TEST_F(Room030Test, FullOrderOpensOnceAndInputWhileTheExitSlidesIsIgnored) {
    const std::string order = panel->validPassword;
    for (char c : order)
        Press(c);
    EXPECT_TRUE(panel->IsSolved());
    ASSERT_TRUE(level->IsOpening());
    ASSERT_FALSE(level->isRoomOpened());
    EXPECT_EQ(SoundingCount(panel->successSound), 1);

    auto* other = Find(At(std::string("Button") + OtherThan(order.back())));
    VR_EXPECT_OK(Play("press " + other->Path() + "\nframes 8"));
    EXPECT_FLOAT_EQ(other->GetTransform().LocalScale().x, 1) << "a button no longer sinks";
    VR_EXPECT_OK(Play("release"));
    panel->EnterPasswordCharacter(std::string(1, order[0]));
    Press(order.back());
    VR_EXPECT_OK(Tap(At("Display")));
    RunSeconds(0.1f);
    ASSERT_FALSE(level->isRoomOpened()) << "the slide should still be running";
    EXPECT_EQ(panel->currentPassword, order);
    EXPECT_EQ(shakes, 0);
    EXPECT_EQ(SoundingCount(panel->errorSound), 0);
    EXPECT_EQ(SoundingCount(panel->successSound), 1);
    EXPECT_NE(panel->combinationAnimator->CurrentStateName(), "Show");

    RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);
    Press(order[0]);
    EXPECT_EQ(panel->currentPassword, order);
    EXPECT_EQ(completions, 1);
}

// A press slid off its button before letting go gives no colour, and the button still springs back.
TEST_F(Room030Test, PressSlidOffTheButtonCountsForNothing) {
    const std::string button = At(std::string("Button") + panel->validPassword[0]);
    VR_EXPECT_OK(Play("drag " + button + " to " + At("Exit")));
    RunSeconds(0.3f);
    EXPECT_EQ(panel->currentPassword, "");
    EXPECT_EQ(shakes, 0);
    EXPECT_FLOAT_EQ(Find(button)->GetTransform().LocalScale().x, 1);
    Press(panel->validPassword[0]);
    EXPECT_EQ(panel->currentPassword, panel->validPassword.substr(0, 1));
}

} // namespace
} // namespace vr::room030_test
