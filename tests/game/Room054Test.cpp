#include "RoomFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room054/Level054Handle.h"
#include "game/rooms/room054/Level054Light.h"
#include "game/rooms/room054/Level054Picture.h"

#include <cmath>
#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room054_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room054/";

/// Room 54 placed as the loader places it, with its picture, handle and key at hand.
class Room054Test : public RoomFixture {
protected:
    Room054Test() : RoomFixture("054") {}

    void SetUp() override {
        RoomFixture::SetUp();
        picture = Part("PictureSpot/Picture")->GetComponent<Level054Picture>();
        handle = Part("LampPanel/Handle")->GetComponent<Level054Handle>();
        Item("WallBox/Open/Key");
    }
    void TearDown() override {
        engine->GetInput().SetAccelerationOverride(std::nullopt);
        RoomFixture::TearDown();
    }

    /// Holds each reading for one read interval (18 frames at 1/60 s), so every read sees the next one.
    void Swing(int reads, bool still = false) {
        for (int i = 0; i < reads; ++i) {
            if (!still) _left = !_left;
            engine->GetInput().SetAccelerationOverride(eng::Vec3{_left ? -0.6f : 0.6f, -0.8f, 0});
            RunFrames(18);
        }
    }
    void PressSpace() {
        engine->GetInput().InjectKey("Space", true);
        RunFrames(1);
        engine->GetInput().InjectKey("Space", false);
        RunFrames(1);
    }
    float PictureY() { return Part("PictureSpot/Picture")->GetTransform().LocalPosition().y; }
    /// Drops the picture and brings up the ring; the handle starts resting on lamp 0 from this moment.
    void OpenRing() {
        PressSpace();
        RunSeconds(1.2f);
        VR_EXPECT_OK(Tap(kRoom + "WallBox"));
        ASSERT_TRUE(Part("LampPanel")->ActiveSelf());
    }
    Level054Light* Lamp(int i) { return handle->lights[size_t(i)].Get(); }
    float Glow(int i) { return Lamp(i)->spriteRenderer->GetColor().a; }
    float HandleAngle() { return handle->GetTransform().LocalRotation(); }

    Level054Picture* picture = nullptr;
    Level054Handle* handle = nullptr;
    bool _left = false;
};

// Each qualifying read adds the one frame it was taken in, never the 0.3 s since the last read: a phone held
// still (even tilted) adds nothing, and the picture falls on the read that brings the count to a second,
// after about sixty swings. It falls once.
TEST_F(Room054Test, ThePictureFallsAfterSixtySwingsOfOneFrameEach) {
    ASSERT_TRUE(picture->active);
    Swing(1, true);
    const float afterFirst = picture->shakeTimer; // the first tilt differs from the reading taken at start
    Swing(20, true);
    EXPECT_FLOAT_EQ(picture->shakeTimer, afterFirst) << "a phone held still is no shake";
    Swing(10);
    EXPECT_NEAR(picture->shakeTimer, afterFirst + 10.0f / 60.0f, 1e-3f) << "one frame a read, not 0.3 s";
    int reads = int(std::lround(afterFirst * 60)) + 10;
    Swing(58 - reads);
    EXPECT_TRUE(picture->active);
    EXPECT_NEAR(PictureY(), 0.65f, 1e-4f);
    // The box behind still takes no tap: the frame is in front of it.
    VR_EXPECT_OK(Tap(kRoom + "WallBox"));
    RunFrames(2);
    EXPECT_FALSE(Part("LampPanel")->ActiveSelf());
    reads = 58;
    while (picture->active && reads < 70) {
        Swing(1);
        ++reads;
    }
    EXPECT_GE(reads, 60);
    EXPECT_LE(reads, 61);
    RunSeconds(1.1f);
    EXPECT_NEAR(PictureY(), -1.04f, 1e-3f);
    EXPECT_TRUE(picture->Fallen());
}

// The space key drops the picture at once; listening again and pressing it again neither moves the picture
// nor sounds the fall a second time.
TEST_F(Room054Test, TheSpaceKeyDropsThePictureAtOnceAndOnlyOnce) {
    PressSpace();
    EXPECT_FALSE(picture->active);
    EXPECT_LT(picture->shakeTimer, 0.1f);
    RunSeconds(1.5f);
    EXPECT_NEAR(PictureY(), -1.04f, 1e-3f);
    EXPECT_FALSE(Sounding(picture->windSound));
    picture->Activate();
    EXPECT_TRUE(picture->active);
    PressSpace();
    EXPECT_FALSE(picture->active);
    RunFrames(1);
    EXPECT_FALSE(Sounding(picture->windSound));
    EXPECT_NEAR(PictureY(), -1.04f, 1e-3f);
}

// The lamp the handle rests on blinks every 2 s; a turn takes the handle to the next lamp and starts the
// count again there; a tap during a turn is lost; twelve turns bring the handle back to lamp 0.
TEST_F(Room054Test, TheRestingLampBlinksAndTheHandleTurnsRoundTheRing) {
    OpenRing();
    ASSERT_FALSE(Lamp(0)->activated);
    RunSeconds(1.9f);
    EXPECT_FALSE(Lamp(0)->activated);
    RunSeconds(0.2f);
    EXPECT_TRUE(Lamp(0)->activated);
    RunSeconds(0.6f);
    EXPECT_NEAR(Glow(0), 1, 1e-3f);
    RunSeconds(1.4f);
    EXPECT_FALSE(Lamp(0)->activated) << "it blinks on and off while the handle rests";

    VR_EXPECT_OK(Tap(kRoom + "LampPanel/Handle"));
    RunFrames(6);
    VR_EXPECT_OK(Tap(kRoom + "LampPanel/Handle"));
    RunSeconds(0.6f);
    EXPECT_EQ(handle->value, 1) << "the tap during the turn was lost";
    EXPECT_NEAR(HandleAngle(), -30, 0.01f);
    EXPECT_FALSE(Lamp(0)->activated) << "the lamp left behind keeps its state";
    RunSeconds(1.7f);
    EXPECT_FALSE(Lamp(1)->activated) << "the count starts again on the new lamp";
    RunSeconds(0.4f);
    EXPECT_TRUE(Lamp(1)->activated);

    for (int i = 0; i < 11; ++i) {
        VR_EXPECT_OK(Tap(kRoom + "LampPanel/Handle"));
        RunSeconds(0.6f);
    }
    EXPECT_EQ(handle->value, 0);
    EXPECT_NEAR(std::remainder(HandleAngle(), 360.0f), 0, 0.05f);
    EXPECT_EQ(completed, 0);
}

// The ring set as the stars shine opens the box once: the ring folds away, the handle stops, and neither the
// hint's shortcut nor a later check plays the success again.
TEST_F(Room054Test, TheWantedRingOpensTheBoxOnce) {
    OpenRing();
    handle->Solve();
    EXPECT_TRUE(handle->Solved());
    EXPECT_FALSE(handle->Enabled());
    EXPECT_FALSE(Part("WallBox/Closed")->ActiveSelf());
    EXPECT_TRUE(Part("WallBox/Open")->ActiveSelf());
    EXPECT_TRUE(Sounding(handle->successSound));
    for (int i = 0; i < Level054Handle::POSITIONS; ++i)
        EXPECT_TRUE(Lamp(i)->Valid()) << "lamp " << i;
    RunSeconds(1.1f);
    EXPECT_FALSE(Part("LampPanel")->ActiveSelf());
    for (int i = 0; i < Level054Handle::POSITIONS; ++i)
        EXPECT_NEAR(Glow(i), Lamp(i)->requiredState ? 1 : 0, 1e-3f) << "lamp " << i;
    RunSeconds(3);
    handle->Solve();
    handle->CheckPuzzle();
    RunFrames(1);
    EXPECT_FALSE(Sounding(handle->successSound));
    EXPECT_FALSE(Part("LampPanel")->ActiveSelf());
    EXPECT_TRUE(Lamp(0)->Valid()) << "the handle blinks no more";
}

// The switch takes only the box's key, and only once: nothing selected or the key tapped on the exit does
// nothing; the key in the switch opens the exit once.
TEST_F(Room054Test, OnlyTheKeyInTheSwitchOpensTheExitOnce) {
    VR_EXPECT_OK(Tap(kRoom + "KeySwitch"));
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 0);
    OpenRing();
    handle->Solve();
    RunSeconds(1.2f);
    VR_EXPECT_OK(Play("pick " + kRoom + "WallBox/Open/Key"));
    VR_EXPECT_OK(Play("use Key on " + kRoom + "Exit"));
    RunSeconds(1.5f);
    EXPECT_TRUE(InBar("WallBox/Open/Key"));
    EXPECT_EQ(completed, 0);
    VR_EXPECT_OK(Play("use Key on " + kRoom + "KeySwitch"));
    EXPECT_FALSE(InBar("WallBox/Open/Key"));
    EXPECT_FALSE(Part("KeySwitch")->GetComponent<eng::Collider2D>()->Enabled());
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    VR_EXPECT_OK(Tap(kRoom + "KeySwitch"));
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room054_test
