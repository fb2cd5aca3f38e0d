#include "RoomFixture.h"
#include "game/interaction/Entity.h"
#include "game/interaction/KeyboardController.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room037_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room037/";
const std::string kKeys = "/Main/KeyboardWrapper/Overlay/Panel/Keys/";

/// Room 37 placed as the loader places it, its items followed into the bar.
class Room037Test : public RoomFixture {
protected:
    Room037Test() : RoomFixture("037") {}

    KeyboardController* keypad = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        keypad = Find("KeyboardWrapper")->GetComponent<KeyboardController>();
        ASSERT_NE(keypad, nullptr);
        for (const char* name : {"Flashlight", "Battery", "TorchLit", "Cabinet/Drawer/Key"})
            Item(name);
    }

    /// Puts an item straight into the bar, showing it first if the room still keeps it hidden.
    void Take(const std::string& name) {
        Part(name)->SetActive(true);
        Item(name)->Push(0);
        RunSeconds(0.3f);
    }
    void Type(const std::string& keys) {
        for (char k : keys)
            VR_EXPECT_OK(Tap(kKeys + "Key" + k));
    }
    void EnterCode(const std::string& code) {
        VR_EXPECT_OK(Tap(kRoom + "Keypad/Buttons"));
        RunSeconds(0.6f);
        Type(code);
        RunSeconds(1.2f);
    }
    bool Active(const std::string& part) { return Part(part)->ActiveSelf(); }
};

// Each item does nothing where it does not belong: it stays in the bar and the room is as it was.
TEST_F(Room037Test, ItemsDoNothingWhereTheyDoNotFit) {
    struct Case {
        const char* item;
        const char* target;
    };
    Take("Flashlight");
    Take("Battery");
    Take("TorchLit");
    Take("Cabinet/Drawer/Key");
    for (Case c :
         {Case{"Flashlight", "Niche"}, Case{"Battery", "Niche"}, Case{"Key", "Niche"},
          Case{"Flashlight", "Padlock"}, Case{"TorchLit", "Padlock"}, Case{"Key", "Keypad/Buttons"}}) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.target);
        VR_EXPECT_OK(Play(std::string("use ") + c.item + " on " + kRoom + c.target));
        RunSeconds(0.8f);
        Bar().Deselect();
        EXPECT_TRUE(InBar(c.item == std::string("Key") ? "Cabinet/Drawer/Key" : c.item));
        EXPECT_TRUE(Active("Niche/Darkness"));
        EXPECT_FALSE(Active("Niche/Torch"));
        EXPECT_TRUE(Active("Padlock/Closed"));
    }
    EXPECT_EQ(completed, 0);
}

// The keypad opens the drawer only with the niche's code, once; then its keys are dead and the drawer stays.
TEST_F(Room037Test, TheCodeOpensTheDrawerOnce) {
    const float shutY = Part("Cabinet/Drawer")->GetTransform().LocalPosition().y;
    EnterCode("1234");
    EXPECT_TRUE(keypad->Visible());
    EXPECT_FALSE(Active("Cabinet/Drawer/Key"));
    EXPECT_FALSE(Active("Keypad/Lamp"));
    Type("5917");
    RunSeconds(1.2f);
    EXPECT_FALSE(keypad->Visible());
    EXPECT_TRUE(Active("Keypad/Lamp"));
    EXPECT_FALSE(Active("Keypad/Buttons"));
    EXPECT_TRUE(Active("Cabinet/Drawer/Key"));
    EXPECT_NEAR(Part("Cabinet/Drawer")->GetTransform().LocalPosition().y, shutY - 0.5f, 1e-4f);
    // The dead keypad brings nothing up, and the drawer does not move again.
    VR_EXPECT_OK(Tap("1.85,0.7"));
    RunSeconds(1.2f);
    EXPECT_FALSE(keypad->Visible());
    EXPECT_NEAR(Part("Cabinet/Drawer")->GetTransform().LocalPosition().y, shutY - 0.5f, 1e-4f);
    // The key in the open drawer can be taken.
    VR_EXPECT_OK(Play("pick " + kRoom + "Cabinet/Drawer/Key"));
    EXPECT_TRUE(InBar("Cabinet/Drawer/Key"));
    EXPECT_EQ(completed, 0);
}

// The key springs the padlock and the exit opens once; before that the exit takes no tap.
TEST_F(Room037Test, TheKeyOpensTheExitOnce) {
    VR_EXPECT_OK(Tap(kRoom + "Exit"));
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 0);
    Take("Cabinet/Drawer/Key");
    VR_EXPECT_OK(Play("use Key on " + kRoom + "Padlock"));
    RunSeconds(2);
    EXPECT_FALSE(InBar("Cabinet/Drawer/Key"));
    EXPECT_FALSE(Active("Padlock"));
    EXPECT_TRUE(level->isRoomOpened());
    EXPECT_EQ(completed, 1);
    VR_EXPECT_OK(Tap("0,0.4"));
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 1);
}

// The hints follow the player: each step is offered only while it is the next thing to do.
TEST_F(Room037Test, HintsFollowTheSteps) {
    EXPECT_EQ(NextHint(), "PickFlashlight");
    VR_EXPECT_OK(Play("pick " + kRoom + "Flashlight"));
    EXPECT_EQ(NextHint(), "MoveBox");
    // A small shove leaves the battery covered: the box is still the advice.
    VR_EXPECT_OK(Play("drag " + kRoom + "Box by 0.3 0 over 0.3"));
    RunSeconds(0.2f);
    EXPECT_EQ(NextHint(), "MoveBox");
    VR_EXPECT_OK(Play("drag " + kRoom + "Box by 1.2 0 over 0.4"));
    RunSeconds(0.2f);
    EXPECT_EQ(NextHint(), "PickBattery");
    VR_EXPECT_OK(Play("pick " + kRoom + "Battery"));
    EXPECT_EQ(NextHint(), "Combine");
    VR_EXPECT_OK(Play("use Flashlight on Battery"));
    RunSeconds(0.5f);
    EXPECT_EQ(NextHint(), "LightNiche");
    VR_EXPECT_OK(Play("use TorchLit on " + kRoom + "Niche"));
    RunSeconds(1.2f);
    EXPECT_EQ(NextHint(), "EnterCode");
    EnterCode("5917");
    EXPECT_EQ(NextHint(), "PickKey");
    VR_EXPECT_OK(Play("pick " + kRoom + "Cabinet/Drawer/Key"));
    EXPECT_EQ(NextHint(), "UseKey");
    VR_EXPECT_OK(Play("use Key on " + kRoom + "Padlock"));
    RunSeconds(2);
    EXPECT_EQ(NextHint(), "TapExit");
}

} // namespace
} // namespace vr::room037_test
