/*
 * Plays room 24 along its one route: the magnet goes down the well, the rope brings up the key,
 * and the key opens the lock and with it the exit. The tests check each step both ways, using
 * items in the wrong place as well as the right one. Whether the key can be taken is read from its
 * collider, and whether the rope sways from its rotation at two moments. Completion events are
 * counted from the end of SetUp, so a second opening would show as a count of 2.
 */
#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room024/Level024RopeWithMagnet.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room024_test {
namespace {

std::string At(const std::string& rest) {
    return "/Main/SceneContainer/Rooms/Room024/" + rest;
}

// Relative to the room, so it serves both At for scripts and a lookup from the room's transform.
// The key hangs below the rope's pivot and moves with it.
const std::string kKey = "Well/RopePivot/End/TiedMagnet/Key";

/// Room 24 placed as the loader places it, under the fixed 1/60 s clock of headless runs.
class Room024Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room024TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    eng::Transform* ropePivot = nullptr;
    eng::Animator* rope = nullptr;
    int completions = 0;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room024/room024.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        ropePivot = room->GetTransform().Find("Well/RopePivot");
        rope = ropePivot->GetGameObject().GetComponent<eng::Animator>();
        // Subscribed under this fixture as owner, which is how TearDown removes the lambda before
        // the object it captures is gone.
        engine->Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completions; });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    bool KeyReachable() {
        return room->GetTransform().Find(kKey)->GetGameObject().GetComponent<eng::Collider2D>()->Enabled();
    }
    /// Rotation of the rope now and a little later: equal only while its sway is stopped.
    std::pair<float, float> SwayOver(float seconds) {
        // Read before the clock runs; taking both readings after RunSeconds would make them equal
        // even on a swaying rope.
        const float before = ropePivot->LocalRotation();
        RunSeconds(seconds);
        return {before, ropePivot->LocalRotation()};
    }
    void FishUpTheKey() {
        VR_EXPECT_OK(Play("pick " + At("Magnet") + "\nuse Magnet on " + At("Well") + "\nwait 3"));
        // A failed ASSERT leaves just this helper, and the calling test carries on.
        ASSERT_TRUE(KeyReachable());
    }
};

TEST_F(Room024Test, TheKeyStaysAtTheBottomUntilTheMagnetGoesDown) {
    VR_EXPECT_OK(Play("tap " + At("Well") + "\ntap " + At(kKey) + "\nwait 3\nexpect no item Key"));
    EXPECT_FALSE(KeyReachable());
    VR_EXPECT_OK(
        Play("pick " + At("Magnet") + "\nuse Magnet on " + At("Lock") + "\nwait 3\nexpect item Magnet"));
    EXPECT_FALSE(KeyReachable()) << "the magnet works only down the well";
    EXPECT_EQ(completions, 0);
    // The readings are compared exactly, so the interval must not end with the rope back at its
    // starting angle.
    auto [before, after] = SwayOver(0.5f);
    EXPECT_NE(before, after) << "the empty rope sways";
}

TEST_F(Room024Test, TheRopeComesUpWithTheKeyAndStopsSwaying) {
    FishUpTheKey();
    EXPECT_FALSE(Find(At("Well"))->GetComponent<eng::Collider2D>()->Enabled()) << "the well gives up one key";
    EXPECT_FLOAT_EQ(rope->speed, 0);
    auto [before, after] = SwayOver(1);
    EXPECT_FLOAT_EQ(before, after) << "the key hangs still to be taken";
    // Stopping it again keeps it stopped.
    ropePivot->GetGameObject().GetComponent<Level024RopeWithMagnet>()->TurnOff();
    EXPECT_FLOAT_EQ(rope->speed, 0);
    VR_EXPECT_OK(Play("pick " + At(kKey) + "\nexpect item Key"));
    // The key on the well does nothing: it is the lock's.
    VR_EXPECT_OK(Play("use Key on " + At("Well") + "\nwait 1\nexpect item Key"));
    EXPECT_EQ(completions, 0);
}

TEST_F(Room024Test, TheKeyOpensTheExitOnceAndTheLockThenIgnoresTaps) {
    FishUpTheKey();
    VR_EXPECT_OK(Play("pick " + At(kKey) + "\nuse Key on " + At("Lock") + "\nexpect no item Key"));
    // Looks at the lock two frames after the key is used, long before the 3 s wait below lets the
    // opening finish.
    RunFrames(2);
    EXPECT_FALSE(Find(At("Lock"))->GetComponent<eng::Collider2D>()->Enabled())
        << "the turning lock takes no taps";
    VR_EXPECT_OK(Play("tap " + At("Lock") + "\ntap " + At("Well") + "\nwait 3"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(room->GetComponent<LevelController>()->isRoomOpened());
    // Calls the opening directly, past the lock and its collider, to show that the controller
    // itself publishes no second completion for an opened room.
    room->GetComponent<LevelController>()->OpenRoom();
    RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace vr::room024_test
