#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/devtools/ScreenShotter.h"
#include "game/rooms/room058/Level058Head.h"
#include "game/rooms/room058/Level058Lock.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room058_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room058/";

/// Room 58 placed as the loader places it, counting the scene shakes it asks for.
class Room058Test : public RoomFixture {
protected:
    Room058Test() : RoomFixture("058") {}

    void SetUp() override {
        RoomFixture::SetUp();
        Item("Key");
        head = Part("Head")->GetComponent<Level058Head>();
        lock = Part("ExitLock")->GetComponent<Level058Lock>();
        ASSERT_NE(head, nullptr);
        ASSERT_NE(lock, nullptr);
        engine->Bus().Subscribe<ShakeSceneEvent>(
            this, [this](const ShakeSceneEvent& e) { shakes.push_back(e.Delay()); });
    }
    void TearDown() override {
        engine->GetInput().SetAccelerationOverride(std::nullopt);
        RoomFixture::TearDown();
    }

    Level058Head* head = nullptr;
    Level058Lock* lock = nullptr;
    std::vector<float> shakes;

    /// Holds the phone tilted sideways by `x` for one read period (18 frames under the fixed clock).
    void Swing(float x) {
        engine->GetInput().SetAccelerationOverride(eng::Vec3{x, -0.8f, 0});
        RunFrames(18);
    }
    void Swings(int count) {
        for (int i = 0; i < count; ++i)
            Swing(i % 2 ? 0.6f : -0.6f);
    }
    bool HeadTakesTaps() { return Part("Head")->GetComponent<eng::Collider2D>()->Enabled(); }
    std::string HeadState() { return Part("Head")->GetComponent<eng::Animator>()->CurrentStateName(0); }
};

// Holding the phone still or barely moving it counts nothing; each read that differs by 2° or more adds the
// one frame it was taken in (1/60 s), not the 0.3 s between reads, so 3 s of shaking are far from enough. The
// head comes off on the read that brings the total to timeToShake, with one fly sound and one scene shake
// delayed 0.5 s; after that neither Activate and more shaking nor the hint's shortcut knock it off again.
TEST_F(Room058Test, TheShakeCountsOneFrameARead) {
    Swing(0.6f);
    const float still = head->shakeTimer;
    for (int i = 0; i < 4; ++i)
        Swing(0.6f);
    for (int i = 0; i < 6; ++i)
        Swing(i % 2 ? 0.6f : 0.615f); // well under 2° apart
    EXPECT_FLOAT_EQ(head->shakeTimer, still);

    Swings(10);
    EXPECT_NEAR(head->shakeTimer, still + 10.0f / 60, 1e-4f);
    EXPECT_TRUE(head->active);
    EXPECT_TRUE(HeadTakesTaps());

    // Most of the way there, then one read short.
    head->shakeTimer = head->timeToShake - 1.5f / 60;
    Swing(-0.6f);
    EXPECT_TRUE(HeadTakesTaps());
    EXPECT_TRUE(shakes.empty());
    Swing(0.6f);
    EXPECT_FALSE(head->active);
    EXPECT_FALSE(HeadTakesTaps());
    EXPECT_TRUE(Sounding(head->soundFly));
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shakes[0], 0.5f);
    RunFrames(2);
    EXPECT_EQ(HeadState(), "Flying");
    RunSeconds(2);
    EXPECT_EQ(HeadState(), "OnFloor");

    head->Activate();
    Swings(4);
    head->ShakeLoose();
    RunFrames(2);
    EXPECT_EQ(shakes.size(), 1u);
    EXPECT_FALSE(Sounding(head->soundFly));
    EXPECT_EQ(HeadState(), "OnFloor");
}

// The space key is no shortcut here (it only saves a screenshot on the desktop).
TEST_F(Room058Test, TheSpaceKeyDoesNotShakeTheHead) {
    std::vector<ScreenShotter*> tools;
    engine->GetScene().FindObjectsOfType(tools);
    for (ScreenShotter* t : tools)
        t->SetEnabled(false);
    for (int i = 0; i < 8; ++i)
        VR_EXPECT_OK(Play("key Space"));
    RunSeconds(0.5f);
    EXPECT_TRUE(head->active);
    EXPECT_TRUE(HeadTakesTaps());
    EXPECT_TRUE(shakes.empty());
}

// The head keeps fingers off the key until it is off; the padlock takes nothing but the selected key, plays
// its "Open" once and opens the exit once, however often its clip events come; the hints follow each step.
TEST_F(Room058Test, TheKeyOpensThePadlockOnce) {
    EXPECT_EQ(NextHint(), "ShakeHead");
    VR_EXPECT_OK(Tap(kRoom + "Key"));
    RunSeconds(0.5f);
    EXPECT_FALSE(InBar("Key"));
    VR_EXPECT_OK(Tap(kRoom + "ExitLock"));
    RunFrames(2);
    EXPECT_EQ(Part("ExitLock")->GetComponent<eng::Animator>()->CurrentStateName(0), "Locked");

    head->ShakeLoose();
    EXPECT_EQ(NextHint(), "PickKey");
    RunSeconds(1);
    VR_EXPECT_OK(Play("pick " + kRoom + "Key"));
    EXPECT_EQ(NextHint(), "UseKey");
    Bar().Deselect();
    VR_EXPECT_OK(Tap(kRoom + "ExitLock"));
    RunSeconds(0.5f);
    EXPECT_TRUE(InBar("Key"));
    EXPECT_FALSE(lock->Unlocked());
    EXPECT_EQ(completed, 0);

    VR_EXPECT_OK(Play("use Key on " + kRoom + "ExitLock"));
    EXPECT_FALSE(Part("ExitLock")->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_EQ(Item("Key"), nullptr); // used up
    RunSeconds(0.3f);
    EXPECT_TRUE(lock->Unlocked());
    EXPECT_TRUE(Sounding(lock->sound));
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(NextHint(), "TapExit");

    lock->OnPlayUnlockSound();
    lock->OnAnimationOpenComplete();
    RunSeconds(1.5f);
    EXPECT_FALSE(Sounding(lock->sound));
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room058_test
