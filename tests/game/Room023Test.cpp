/*
 * Plays room 23 with scripted taps and item uses plus a faked accelerometer for the shaking. The
 * fixture places the room, announces it as loaded and counts completion events, and helpers then
 * bring the room to the state a test needs. Swings count only after the hatch is open, so
 * OpenHatch comes before them. The turret and the padlock both lead to the exit, so two tests take
 * one way first and check that the other adds no second completion.
 */
#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room023/Level023Axe.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room023_test {
namespace {

std::string At(const std::string& rest) {
    return "/Main/SceneContainer/Rooms/Room023/" + rest;
}

/// Room 23 placed as the loader places it, under the fixed 1/60 s clock of headless runs.
class Room023Test : public GameFixture {
protected:
    // The loaded event gets a raw pointer to this pack, so the fixture keeps it alive. Its one
    // path is not the template that SetUp places.
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room023TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level023Axe* axe = nullptr;
    LevelController* level = nullptr;
    int completions = 0;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room023/room023.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        axe = Find(At("AxeView"))->GetComponent<Level023Axe>();
        level = room->GetComponent<LevelController>();
        engine->Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completions; });
    }
    void TearDown() override {
        engine->GetInput().SetAccelerationOverride(std::nullopt);
        // The subscribed lambda captures this, so it has to go before the fixture is destroyed.
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    void OpenHatch() {
        VR_EXPECT_OK(Play("pick " + At("Axe") + "\nuse Axe on " + At("Hatch") + "\nwait 1.3"));
        ASSERT_TRUE(axe->active);
    }
    /// Holds each reading for one read interval (18 frames at 1/60 s), so every read sees the next one.
    void Swing(int reads, bool still = false) {
        for (int i = 0; i < reads; ++i) {
            // Flipping the side makes x jump by 1.2 at each read, while a still phone repeats its
            // last reading. The side is kept between calls, so a later Swing goes on alternating.
            if (!still) _left = !_left;
            const float x = _left ? -0.6f : 0.6f;
            engine->GetInput().SetAccelerationOverride(eng::Vec3{x, -0.8f, 0});
            RunFrames(18);
        }
    }
    eng::GameObject* Object(const std::string& path) {
        return &room->GetTransform().Find(path)->GetGameObject();
    }
    bool _left = false;
    bool TurretShown() { return Find(At("Turret"))->GetComponent<eng::Collider2D>()->Enabled(); }
    void BreakGlassAndTakeKey() {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += "tap " + At("GlassCase/Glass") + "\n";
        VR_EXPECT_OK(Play(s + "wait 1.1\npick " + At("GlassCase/Key")));
    }
};

TEST_F(Room023Test, EachSwingAddsOneFrameSoTheTurretNeedsSixtyOneSwings) {
    Swing(10);
    EXPECT_FLOAT_EQ(axe->shakeTimer, 0) << "the detector listens only once the hatch is open";
    OpenHatch();
    Swing(1, true);
    const float afterFirst = axe->shakeTimer;
    Swing(20, true);
    EXPECT_FLOAT_EQ(axe->shakeTimer, afterFirst) << "a phone held still is no shake";
    // Takes off the frames already counted: if the first reading added 1/60 s, the product rounds
    // to 1 and 59 swings remain, bringing the timer to about 1 s. The turret needs one swing more.
    Swing(60 - int(std::lround(afterFirst * 60)));
    EXPECT_NEAR(axe->shakeTimer, 1, 0.02f);
    EXPECT_TRUE(axe->active);
    Swing(1);
    EXPECT_FALSE(axe->active);
    RunSeconds(1.3f);
    EXPECT_TRUE(TurretShown());
}

TEST_F(Room023Test, TheSpaceKeyCountsEveryRead) {
    OpenHatch();
    engine->GetInput().InjectKey("Space", true);
    // 61 reads of 18 frames are 1098 frames, and one more gives the last read room to happen.
    RunFrames(18 * 61 + 1);
    engine->GetInput().InjectKey("Space", false);
    EXPECT_FALSE(axe->active);
    RunSeconds(1.3f);
    EXPECT_TRUE(TurretShown());
}

TEST_F(Room023Test, TheTurretOpensTheExitOnceAndThePadlockThenIgnoresTheKey) {
    BreakGlassAndTakeKey();
    OpenHatch();
    // Three swings more than the 61 needed.
    Swing(64);
    RunSeconds(1.3f);
    VR_EXPECT_OK(Play("tap " + At("Turret") + "\ntap " + At("Turret") + "\nwait 1.4"));
    VR_EXPECT_OK(Play("use Key on " + At("Padlock") + "\nwait 2.5\nexpect item Key"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Object("Padlock")->ActiveSelf());
}

TEST_F(Room023Test, ThePadlockOpensTheExitOnceAndTheTurretThenStaysUp) {
    BreakGlassAndTakeKey();
    OpenHatch();
    VR_EXPECT_OK(Play("use Key on " + At("Padlock") + "\nwait 3\nexpect no item Key"));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Object("Padlock")->ActiveSelf());
    // The same swings bring out the turret in the previous test, so the opened exit is what holds
    // it back here.
    Swing(64);
    RunSeconds(1.3f);
    EXPECT_FALSE(TurretShown());
    VR_EXPECT_OK(Play("tap " + At("Turret") + "\nwait 1.5"));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace vr::room023_test
