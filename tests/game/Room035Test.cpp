#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room035/Level035Cauldron.h"
#include "game/rooms/room035/Level035Doors.h"
#include "game/rooms/room035/Level035Key.h"
#include "game/rooms/room035/Level035KeyView.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room035_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room035/";

/// Room 35 placed as the loader places it, with the torch and the ladle in the bar.
class Room035Test : public RoomFixture {
protected:
    Room035Test() : RoomFixture("035") {}

    Level035Cauldron* cauldron = nullptr;
    eng::Animator* ladle = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        cauldron = Part("Hearth/Cauldron")->GetComponent<Level035Cauldron>();
        ladle = Part("Hearth/Cauldron/LadleView")->GetComponent<eng::Animator>();
        ASSERT_TRUE(cauldron && ladle);
        Item("Torch");
        Item("Ladle");
        Item("Key");
        VR_EXPECT_OK(Play("pick " + kRoom + "Torch\npick " + kRoom + "Ladle"));
        ASSERT_TRUE(InBar("Torch") && InBar("Ladle"));
    }

    bool FireBurns() { return Part("Hearth/Cauldron/Fire")->ActiveSelf(); }
    /// Uses an item of the bar on a part of the room and lets a moment pass.
    void Use(const std::string& item, const std::string& part) {
        VR_EXPECT_OK(Play("use " + item + " on " + kRoom + part + "\nwait 0.2"));
    }
    /// Lights the fire and puts the snow in: the brew is running.
    void StartBrew() {
        Use("Torch", "Hearth/Cauldron/Wood");
        ASSERT_TRUE(RunUntil([&] { return FireBurns(); }, 2));
        Use("Ladle", "Snow");
        ASSERT_TRUE(cauldron->makingKey);
    }
    /// Brews the potion to its end and fishes the key out onto the floor.
    void ExtractKey() {
        StartBrew();
        ASSERT_TRUE(RunUntil([&] { return cauldron->keyReady; }, Level035Cauldron::BREW_SECONDS + 0.5f));
        ASSERT_TRUE(ladle->IsInState("Resting"));
        VR_EXPECT_OK(Tap(kRoom + "Hearth/Cauldron"));
        ASSERT_TRUE(RunUntil([&] { return Part("Key")->GetComponent<eng::Collider2D>()->Enabled(); }, 2.5f));
    }
};

/// Where the torch is used, and the torch's clip that then plays.
struct Room035LightCase {
    const char* part;
    const char* state;
};

class Room035LightTest : public Room035Test, public ::testing::WithParamInterface<Room035LightCase> {};

// The torch lights the fire from the firewood ("FireLeftTorch") or from the cauldron over it ("Fire"); until
// then the snow takes nothing, the ladle stays in the bar and nothing brews.
TEST_P(Room035LightTest, TheTorchLightsTheFireAndOnlyThenTheSnowIsWanted) {
    const Room035LightCase c = GetParam();
    Use("Ladle", "Snow");
    Use("Ladle", c.part);
    EXPECT_TRUE(InBar("Ladle"));
    EXPECT_FALSE(cauldron->makingKey);
    EXPECT_TRUE(ladle->IsInState("Hidden"));

    Use("Torch", c.part);
    EXPECT_FALSE(InBar("Torch"));
    EXPECT_TRUE(Part("Hearth/Cauldron/TorchView")->GetComponent<eng::Animator>()->IsInState(c.state));
    EXPECT_FALSE(FireBurns()); // the flame reaches the wood later in the clip
    ASSERT_TRUE(RunUntil([&] { return FireBurns(); }, 2));

    Use("Ladle", "Snow");
    EXPECT_FALSE(InBar("Ladle"));
    EXPECT_TRUE(cauldron->makingKey);
    EXPECT_TRUE(ladle->IsInState("AddingSnow"));
}

INSTANTIATE_TEST_SUITE_P(WoodOrPot, Room035LightTest,
                         ::testing::Values(Room035LightCase{"Hearth/Cauldron/Wood", "LightingLeft"},
                                           Room035LightCase{"Hearth/Cauldron", "Lighting"}));

// The key shows in the potion 6 s after the snow went in, not before; a tap on the brewing cauldron does
// nothing. It is fished out once: neither more taps nor a brew started again make a second key.
TEST_F(Room035Test, TheKeyIsReadySixSecondsAfterTheSnowAndComesOutOnce) {
    StartBrew();
    RunSeconds(3);
    VR_EXPECT_OK(Tap(kRoom + "Hearth/Cauldron"));
    RunSeconds(2.6f);
    EXPECT_FALSE(cauldron->keyReady);
    EXPECT_FALSE(Part("Key")->ActiveSelf());
    EXPECT_FALSE(Part("Hearth/Cauldron/Smoke")->ActiveSelf());
    EXPECT_FALSE(ladle->IsInState("Extracting"));
    ASSERT_TRUE(RunUntil([&] { return cauldron->keyReady; }, 0.5f));
    EXPECT_GT(cauldron->makingTimer, Level035Cauldron::BREW_SECONDS);
    EXPECT_FALSE(cauldron->makingKey);
    EXPECT_TRUE(Part("Key")->ActiveSelf());
    EXPECT_TRUE(Part("Hearth/Cauldron/Smoke")->ActiveSelf());
    EXPECT_FALSE(Part("Key")->GetComponent<eng::Collider2D>()->Enabled()); // still in the pot

    RunSeconds(0.2f);
    VR_EXPECT_OK(Tap(kRoom + "Hearth/Cauldron"));
    EXPECT_FALSE(cauldron->keyReady);
    EXPECT_TRUE(ladle->IsInState("Extracting"));
    cauldron->MakeKey();
    RunSeconds(1.5f);
    EXPECT_FALSE(cauldron->keyReady);
    EXPECT_TRUE(ladle->IsInState("Done"));
    VR_EXPECT_OK(Tap(kRoom + "Hearth/Cauldron"));
    RunFrames(2);
    EXPECT_TRUE(ladle->IsInState("Done"));
    EXPECT_TRUE(Part("Key")->GetComponent<eng::Collider2D>()->Enabled());
}

// Taking the key slides the cauldron to x 2.5, once; the key unlocks the padlock once, and its clip opens the
// exit once, however often the padlock is tapped or the clip's call arrives.
TEST_F(Room035Test, TheKeySlidesTheCauldronAndOpensTheExitOnce) {
    ExtractKey();
    eng::Transform& pot = Part("Hearth/Cauldron")->GetTransform();
    const float startX = pot.LocalPosition().x;
    VR_EXPECT_OK(Play("pick " + kRoom + "Key"));
    ASSERT_TRUE(InBar("Key"));
    RunSeconds(0.5f);
    EXPECT_GT(pot.LocalPosition().x, startX);
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(pot.LocalPosition().x, Level035Key::CAULDRON_X);
    Item("Key")->GetComponent<Level035Key>()->OnPickUp();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(pot.LocalPosition().x, Level035Key::CAULDRON_X);

    auto* doors = Part("Lock")->GetComponent<Level035Doors>();
    EXPECT_FALSE(level->IsOpening());
    Use("Key", "Lock");
    EXPECT_FALSE(InBar("Key"));
    EXPECT_TRUE(doors->IsUnlocked());
    EXPECT_FALSE(Part("Lock")->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_TRUE(Part("Lock")->GetComponent<eng::Animator>()->IsInState("Unlocking"));
    EXPECT_FALSE(level->IsOpening());
    ASSERT_TRUE(RunUntil([&] { return level->isRoomOpened(); }, 4));
    Part("Lock")->GetComponent<Level035KeyView>()->OpenDoors();
    VR_EXPECT_OK(Tap(kRoom + "Lock"));
    RunSeconds(1);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room035_test
