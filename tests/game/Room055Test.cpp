#include "RoomFixture.h"
#include "engine/app/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/devtools/ScreenShotter.h"
#include "game/interaction/Entity.h"
#include "game/rooms/room055/Level055Barrel.h"
#include "game/rooms/room055/Level055Box.h"
#include "game/rooms/room055/Level055Ceil.h"
#include "game/rooms/room055/Level055Lock.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room055_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room055/";

/// Room 55 placed as the loader places it, its items followed into the bar.
class Room055Test : public RoomFixture {
protected:
    Room055Test() : RoomFixture("055") {}

    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* item : {"Cartridges", "ArmedGun", "Box/Key"})
            Item(item);
        barrel = Part("Barrel")->GetComponent<Level055Barrel>();
        ASSERT_NE(barrel, nullptr);
    }
    void TearDown() override {
        engine->GetInput().SetAccelerationOverride(std::nullopt);
        RoomFixture::TearDown();
    }

    Level055Barrel* barrel = nullptr;

    float Angle(const std::string& part) { return Part(part)->GetTransform().Rotation(); }
    bool Active(const std::string& part) { return Part(part)->ActiveSelf(); }
    void Tilt(float x, int frames) {
        engine->GetInput().SetAccelerationOverride(eng::Vec3{x, -0.3f, 0});
        RunFrames(frames);
        engine->GetInput().SetAccelerationOverride(std::nullopt);
        RunFrames(1);
    }
    void TakeLoadedGun() {
        Tilt(1, 10);
        RunSeconds(1.2f);
        VR_EXPECT_OK(Play("pick " + kRoom + "Cartridges"));
        VR_EXPECT_OK(Play("use Cartridges on " + kRoom + "Gun"));
        RunSeconds(0.3f);
        VR_EXPECT_OK(Play("pick " + kRoom + "ArmedGun"));
    }
    void ShootBothLocks() {
        VR_EXPECT_OK(Play("use ArmedGun on " + kRoom + "Cage/Lock00"));
        RunSeconds(0.3f);
        VR_EXPECT_OK(Play("use ArmedGun on " + kRoom + "Cage/Lock01"));
    }
};

// The tilt adds up over separate tilts to the right; upright or left-tilted frames keep what was added. Once
// it reaches 0.1 s the barrel tips over once, to -90°, with one thud, and further tilts change nothing.
TEST_F(Room055Test, TheBarrelTipsOnceTheTiltAddsUp) {
    Tilt(1, 3);
    Tilt(-1, 20);
    RunFrames(30);
    const float added = barrel->dropTimer;
    EXPECT_NEAR(added, 3.0f / 60, 0.01f);
    EXPECT_FALSE(barrel->IsDropped());
    Tilt(0.5f, 20); // not far enough
    EXPECT_FLOAT_EQ(barrel->dropTimer, added);
    VR_EXPECT_OK(Tap(kRoom + "Cartridges"));
    RunSeconds(0.5f);
    EXPECT_FALSE(InBar("Cartridges"));

    Tilt(1, 3);
    EXPECT_TRUE(barrel->IsDropped());
    RunSeconds(0.9f);
    EXPECT_FALSE(Sounding(barrel->sound));
    RunSeconds(0.2f);
    EXPECT_NEAR(Angle("Barrel"), -90, 0.01f);
    EXPECT_TRUE(Sounding(barrel->sound));
    RunSeconds(1.5f);
    Tilt(1, 60);
    RunSeconds(1.2f);
    EXPECT_NEAR(Angle("Barrel"), -90, 0.01f);
    EXPECT_FALSE(Sounding(barrel->sound));
    VR_EXPECT_OK(Play("pick " + kRoom + "Cartridges"));
    EXPECT_TRUE(InBar("Cartridges"));
}

// The space key counts one frame a press, as the desktop's stand-in for the tilt.
TEST_F(Room055Test, SpacePressesTipTheBarrelToo) {
    // Space also saves a screenshot from the developer tools: keep them out of this test.
    std::vector<ScreenShotter*> tools;
    engine->GetScene().FindObjectsOfType(tools);
    for (ScreenShotter* t : tools)
        t->SetEnabled(false);
    int presses = 0;
    while (!barrel->IsDropped() && presses < 20) {
        VR_EXPECT_OK(Play("key Space"));
        ++presses;
    }
    EXPECT_EQ(presses, 6);
    RunSeconds(1.1f);
    EXPECT_NEAR(Angle("Barrel"), -90, 0.01f);
}

// Items used where they do not fit do nothing; the cartridges load the gun once and are used up.
TEST_F(Room055Test, WrongItemsDoNothing) {
    Tilt(1, 10);
    RunSeconds(1.2f);
    VR_EXPECT_OK(Play("pick " + kRoom + "Cartridges"));
    for (const char* target : {"Cage/Lock00", "Cage/Lock01", "ExitLock", "Box"}) {
        SCOPED_TRACE(target);
        VR_EXPECT_OK(Play(std::string("use Cartridges on ") + kRoom + target));
        RunSeconds(0.3f);
        Bar().Deselect();
        EXPECT_TRUE(InBar("Cartridges"));
    }
    EXPECT_TRUE(Active("Cage/Lock00"));
    EXPECT_TRUE(Active("Cage/Lock01"));
    EXPECT_TRUE(Active("Gun"));
    VR_EXPECT_OK(Play("use Cartridges on " + kRoom + "Gun"));
    RunSeconds(0.3f);
    EXPECT_EQ(Item("Cartridges"), nullptr);
    EXPECT_FALSE(Active("Gun"));
    VR_EXPECT_OK(Play("pick " + kRoom + "ArmedGun"));
    VR_EXPECT_OK(Play("use ArmedGun on " + kRoom + "ExitLock"));
    RunSeconds(0.5f);
    EXPECT_TRUE(Active("ExitLock"));
    EXPECT_TRUE(InBar("ArmedGun"));
    EXPECT_EQ(completed, 0);
}

// One shot a padlock, the gun staying in the bar; the cage holds while one padlock is on, and with both gone
// whirls down to nothing over 3 s. Then the crate sinks to its floating height, holds there, and gives up
// its key; the cage's check run again does not start the crate twice.
TEST_F(Room055Test, TheCageGoesOnlyWithBothPadlocks) {
    TakeLoadedGun();
    auto* lock = Part("Cage/Lock00")->GetComponent<Level055Lock>();
    auto* ceil = Part("Cage")->GetComponent<Level055Ceil>();
    auto* box = Part("Box")->GetComponent<Level055Box>();
    ASSERT_TRUE(lock && ceil && box);
    const float boxStartY = Part("Box")->GetTransform().LocalPosition().y;

    VR_EXPECT_OK(Play("use ArmedGun on " + kRoom + "Cage/Lock00"));
    EXPECT_FALSE(Active("Cage/Lock00"));
    EXPECT_TRUE(Sounding(lock->fire));
    EXPECT_GT(Part("Blast00")->GetComponent<eng::ParticleSystem>()->ParticleCount(), 0);
    EXPECT_TRUE(InBar("ArmedGun"));
    ceil->CheckLocks();
    RunSeconds(3.5f);
    EXPECT_FALSE(ceil->IsDissolving());
    EXPECT_FLOAT_EQ(Part("Cage")->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Part("Box")->GetTransform().LocalPosition().y, boxStartY);
    VR_EXPECT_OK(Tap(kRoom + "Box/Key"));
    RunSeconds(0.5f);
    EXPECT_FALSE(InBar("Box/Key"));

    VR_EXPECT_OK(Play("use ArmedGun on " + kRoom + "Cage/Lock01"));
    EXPECT_TRUE(ceil->IsDissolving());
    EXPECT_TRUE(InBar("ArmedGun"));
    RunSeconds(1.5f);
    const float halfAngle = Angle("Cage");
    EXPECT_GT(Part("Cage")->GetTransform().LocalScale().x, 0.2f);
    ceil->CheckLocks(); // a second check neither restarts nor speeds up the whirl
    RunSeconds(1.6f);
    EXPECT_NE(Angle("Cage"), halfAngle);
    EXPECT_NEAR(Part("Cage")->GetTransform().LocalScale().x, 0, 1e-4f);
    EXPECT_NEAR(Part("Cage")->GetComponent<eng::SpriteRenderer>()->GetColor().a, 0, 1e-4f);
    EXPECT_TRUE(box->IsFloating());
    EXPECT_TRUE(Part("Box")->GetComponent<eng::Collider2D>()->Enabled());
    RunSeconds(1.1f);
    EXPECT_NEAR(Part("Box")->GetTransform().LocalPosition().y, -1.15f, 1e-4f);
    EXPECT_FALSE(Part("Box")->GetComponent<eng::Collider2D>()->Enabled());
    box->DisableGravity();
    RunSeconds(5);
    EXPECT_NEAR(Part("Box")->GetTransform().LocalPosition().y, -1.15f, 1e-4f);
    EXPECT_EQ(completed, 0);
    VR_EXPECT_OK(Play("pick " + kRoom + "Box/Key"));
    EXPECT_TRUE(InBar("Box/Key"));
}

// The key opens the exit's padlock and the exit, once; before that the exit takes no tap.
TEST_F(Room055Test, TheKeyOpensTheExitOnce) {
    VR_EXPECT_OK(Tap(kRoom + "Exit"));
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 0);
    TakeLoadedGun();
    ShootBothLocks();
    RunSeconds(4.3f);
    VR_EXPECT_OK(Play("pick " + kRoom + "Box/Key"));
    VR_EXPECT_OK(Play("use Key on " + kRoom + "ExitLock"));
    RunSeconds(2);
    EXPECT_FALSE(Active("ExitLock"));
    EXPECT_EQ(Item("Box/Key"), nullptr);
    EXPECT_EQ(completed, 1);
    // Solved: the gun on the floating crate and another tilt set nothing off.
    Tilt(1, 30);
    VR_EXPECT_OK(Play("use ArmedGun on 1.75,-1.15"));
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
}

// The hints follow the player: each step is offered only while it is the next thing to do.
TEST_F(Room055Test, HintsFollowTheSteps) {
    EXPECT_EQ(NextHint(), "TipBarrel");
    Tilt(1, 10);
    RunSeconds(1.2f);
    EXPECT_EQ(NextHint(), "PickCartridges");
    VR_EXPECT_OK(Play("pick " + kRoom + "Cartridges"));
    EXPECT_EQ(NextHint(), "LoadGun");
    VR_EXPECT_OK(Play("use Cartridges on " + kRoom + "Gun"));
    RunSeconds(0.3f);
    EXPECT_EQ(NextHint(), "PickGun");
    VR_EXPECT_OK(Play("pick " + kRoom + "ArmedGun"));
    EXPECT_EQ(NextHint(), "ShootLock00");
    VR_EXPECT_OK(Play("use ArmedGun on " + kRoom + "Cage/Lock00"));
    RunSeconds(0.3f);
    EXPECT_EQ(NextHint(), "ShootLock01");
    VR_EXPECT_OK(Play("use ArmedGun on " + kRoom + "Cage/Lock01"));
    RunSeconds(1);
    EXPECT_EQ(NextHint(), "");
    RunSeconds(3.3f);
    EXPECT_EQ(NextHint(), "PickKey");
    VR_EXPECT_OK(Play("pick " + kRoom + "Box/Key"));
    EXPECT_EQ(NextHint(), "UseKey");
    VR_EXPECT_OK(Play("use Key on " + kRoom + "ExitLock"));
    RunSeconds(2);
    EXPECT_EQ(NextHint(), "TapExit");
}

} // namespace
} // namespace vr::room055_test
