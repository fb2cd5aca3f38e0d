#include "RoomFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/devtools/ScreenShotter.h"
#include "game/rooms/room063/Level063Controller.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room063_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room063/";
constexpr const char* KEYS = "/Main/KeyboardWrapper/Overlay/Panel/Keys/";

/// Room 63 placed as the loader places it.
class Room063Test : public RoomFixture {
protected:
    Room063Test() : RoomFixture("063") {}

    void SetUp() override {
        RoomFixture::SetUp();
        Item("Screwdriver");
        box = room->GetComponent<Level063Controller>();
        ASSERT_NE(box, nullptr);
    }

    Level063Controller* box = nullptr;

    float KnobY() { return Part("SwitchBox/Opened/Knob")->GetTransform().LocalPosition().y; }
    float DisplayAlpha(int mode) {
        const char* names[] = {"Monitor/Display00", "Monitor/Display01", "Monitor/Display02",
                               "Monitor/Display03"};
        return Part(names[mode])->GetComponent<eng::SpriteRenderer>()->GetColor().a;
    }
    bool BoxTakesTaps() { return Part("SwitchBox/Opened")->GetComponent<eng::Collider2D>()->Enabled(); }
    void OpenTheBox() {
        VR_EXPECT_OK(Play("pick " + kRoom + "Screwdriver"));
        VR_EXPECT_OK(Play("use Screwdriver on " + kRoom + "SwitchBox/Closed"));
        RunFrames(2);
    }
    void TypeCode(const std::string& code) {
        VR_EXPECT_OK(Tap(kRoom + "Keypad/Buttons"));
        RunSeconds(0.6f);
        for (char c : code)
            VR_EXPECT_OK(Tap(std::string(KEYS) + "Key" + c));
    }
};

// The lid stays on for a bare hand and comes off with the screwdriver once, with one sound. Each tap on the
// open box moves the knob to the next notch and crossfades the monitor to that display, round from the last
// back to the first; a tap while the knob slides is not taken, and OpenBox again changes nothing.
TEST_F(Room063Test, TheSwitchStepsThroughTheDisplays) {
    EXPECT_EQ(NextHint(), "PickScrewdriver");
    VR_EXPECT_OK(Tap(kRoom + "SwitchBox/Closed"));
    RunSeconds(0.3f);
    EXPECT_FALSE(box->BoxOpen());
    box->SwitchDisplayMode(); // the switch is out of reach behind the lid
    EXPECT_EQ(box->displayMode, 0);
    EXPECT_FLOAT_EQ(DisplayAlpha(0), 1);

    OpenTheBox();
    EXPECT_TRUE(box->BoxOpen());
    EXPECT_FALSE(InBar("Screwdriver"));
    EXPECT_FALSE(Part("SwitchBox/Closed")->ActiveSelf());
    EXPECT_TRUE(Sounding(box->openBoxSound));
    EXPECT_EQ(NextHint(), "SwitchTo2");
    RunSeconds(1);
    box->OpenBox();
    RunFrames(2);
    EXPECT_FALSE(Sounding(box->openBoxSound));

    const float notches[] = {-0.11f, -0.3f, -0.48f, 0.061f};
    const char* hints[] = {"SwitchTo3", "SwitchTo4", "EnterCode", "SwitchTo2"};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        const int mode = (step + 1) % 4;
        VR_EXPECT_OK(Tap(kRoom + "SwitchBox/Opened"));
        RunSeconds(0.2f);
        EXPECT_EQ(box->displayMode, mode);
        EXPECT_FALSE(BoxTakesTaps());
        EXPECT_EQ(NextHint(), ""); // nothing to advise while the knob slides
        box->SwitchDisplayMode();  // a second tap mid-move
        EXPECT_EQ(box->displayMode, mode);
        RunSeconds(0.4f);
        EXPECT_NEAR(KnobY(), notches[step], 1e-3f);
        EXPECT_TRUE(BoxTakesTaps());
        for (int d = 0; d < 4; ++d)
            EXPECT_NEAR(DisplayAlpha(d), d == mode ? 1.0f : 0.0f, 1e-3f) << "display " << d;
        EXPECT_EQ(NextHint(), hints[step]);
    }
    EXPECT_EQ(completed, 0);
}

// A wrong code leaves the exit shut and the panel working. The right one opens the exit once: the panel goes
// dead with its lamp green, and from then on neither the panel, the switch nor the space key does anything.
TEST_F(Room063Test, TheCodeOpensTheExitOnce) {
    OpenTheBox();
    TypeCode("5363");
    RunSeconds(1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(Part("Keypad/Lamp")->ActiveSelf());
    VR_EXPECT_OK(Tap(std::string(KEYS) + "KeyClose"));
    RunSeconds(0.6f);

    TypeCode("5364");
    RunFrames(2);
    EXPECT_TRUE(Part("Keypad/Lamp")->ActiveSelf());
    EXPECT_FALSE(Part("Keypad/Buttons")->ActiveSelf());
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(NextHint(), "TapExit");

    std::vector<ScreenShotter*> tools;
    engine->GetScene().FindObjectsOfType(tools);
    for (ScreenShotter* t : tools)
        t->SetEnabled(false);
    VR_EXPECT_OK(Play("key Space"));
    VR_EXPECT_OK(Tap(kRoom + "SwitchBox/Opened"));
    box->SwitchDisplayMode();
    VR_EXPECT_OK(Tap(kRoom + "Keypad"));
    RunSeconds(0.6f);
    EXPECT_EQ(box->displayMode, 0);
    EXPECT_FALSE(Sounding(box->tapSound));
    EXPECT_NEAR(KnobY(), 0.061f, 1e-3f);
    Part("Effects/Unlock")->SendMessage("Play");
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room063_test
