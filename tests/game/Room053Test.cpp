#include "RoomFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/room053/Level053Button.h"
#include "game/rooms/room053/Level053Cut.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room053_test {
namespace {

/// Room 53 as the loader places it; TakeCutters plays the way to the wire cutters.
class Room053Test : public RoomFixture {
protected:
    Room053Test() : RoomFixture("053") {}

    std::string At(const std::string& rest) { return rootPath + "/" + rest; }
    Level053Button* Button() { return Part("Panel/Button")->GetComponent<Level053Button>(); }
    Level053Cut* Cable() { return Part("Cable")->GetComponent<Level053Cut>(); }
    bool ButtonTakesTaps() { return Part("Panel/Button")->GetComponent<eng::Collider2D>()->Enabled(); }
    float RedAlpha() { return Part("Panel/RedLight")->GetComponent<eng::SpriteRenderer>()->GetColor().a; }
    float GlowAlpha() { return Part("Cable")->GetComponent<eng::SpriteRenderer>()->GetColor().a; }
    bool ButtonLit() { return Part("Panel/Button/On")->GetComponent<eng::SpriteRenderer>()->Enabled(); }

    void TakeCutters() {
        Item("Key");
        Item("Toolbox/Cutters");
        VR_EXPECT_OK(Play("pick " + At("Key") + "\nuse Key on " + At("Toolbox/Padlock") +
                          "\nwait 0.8\npick " + At("Toolbox/Cutters")));
        ASSERT_TRUE(InBar("Toolbox/Cutters"));
    }
};

TEST_F(Room053Test, TheDeadButtonBlinksRedAndTakesTapsAgainAfterASecond) {
    VR_EXPECT_OK(Tap(At("Panel/Button")));
    EXPECT_TRUE(Sounding(Button()->errorSound));
    EXPECT_FALSE(ButtonTakesTaps()) << "the tap area is off while the lamp blinks";
    RunSeconds(0.3f);
    EXPECT_GT(RedAlpha(), 0.3f) << "the red lamp comes up";
    // A call that reaches the button while it blinks neither restarts the blink nor buzzes again.
    eng::PointerEventData e;
    Button()->OnPointerClick(e);
    RunSeconds(0.5f);
    EXPECT_FALSE(ButtonTakesTaps());
    RunSeconds(0.3f);
    EXPECT_NEAR(RedAlpha(), 0, 0.01f);
    EXPECT_TRUE(ButtonTakesTaps()) << "a second after the press the button takes taps again";
    EXPECT_FALSE(Button()->IsBlinking());
    EXPECT_FALSE(ButtonLit());
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(level->IsOpening());
    // And it blinks again on the next press.
    VR_EXPECT_OK(Tap(At("Panel/Button")));
    EXPECT_TRUE(Button()->IsBlinking());
}

TEST_F(Room053Test, OnlyTheCuttersCutTheCableAndTheCurrentArrivesAfterTheGlow) {
    Item("Key");
    Item("Toolbox/Cutters");
    VR_EXPECT_OK(Play("pick " + At("Key") + "\nuse Key on " + At("Cable") + "\nwait 0.2"));
    EXPECT_FALSE(Cable()->IsCut()) << "the key does not cut";
    EXPECT_TRUE(InBar("Key"));
    VR_EXPECT_OK(Play("use Key on " + At("Toolbox/Padlock") + "\nwait 0.8\npick " + At("Toolbox/Cutters")));
    ASSERT_TRUE(InBar("Toolbox/Cutters"));

    VR_EXPECT_OK(Play("use Cutters on " + At("Cable")));
    EXPECT_TRUE(Cable()->IsCut());
    EXPECT_FALSE(InBar("Toolbox/Cutters")) << "the cutters are used up";
    EXPECT_TRUE(Part("Cable/Cut")->ActiveSelf());
    auto* sparks = Part("Cable/Sparks")->GetComponent<eng::ParticleSystem>();
    // Before 1.2 s no sparks and no glow; the glow then takes a second, and only its end powers the button.
    RunSeconds(0.9f);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_NEAR(GlowAlpha(), 0, 0.01f);
    RunSeconds(0.6f);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_GT(GlowAlpha(), 0.1f);
    EXPECT_LT(GlowAlpha(), 0.9f);
    EXPECT_FALSE(Button()->unlocked);
    EXPECT_FALSE(Cable()->IsPowered());
    EXPECT_EQ(NextHint(), "") << "no hint sends the player to the button before the current is there";
    RunSeconds(0.9f);
    EXPECT_NEAR(GlowAlpha(), 1, 0.01f);
    EXPECT_TRUE(Button()->unlocked);
    EXPECT_TRUE(Cable()->IsPowered());
    EXPECT_EQ(completed, 0) << "power alone opens nothing";
    EXPECT_FALSE(Part("Cable/Cap")->ActiveSelf()) << "the snipped cap has dropped";
    RunSeconds(0.3f);
    EXPECT_EQ(NextHint(), "PressButton");
}

TEST_F(Room053Test, ThePoweredButtonOpensTheExitOnce) {
    // A press during the power-up blinks; the blink ends after the current arrives, and the next press opens.
    TakeCutters();
    VR_EXPECT_OK(
        Play("use Cutters on " + At("Cable") + "\nwait 1.9\ntap " + At("Panel/Button") + "\nwait 0.5"));
    EXPECT_TRUE(Button()->unlocked);
    EXPECT_TRUE(Button()->IsBlinking());
    EXPECT_EQ(completed, 0);
    RunSeconds(0.6f);
    ASSERT_TRUE(ButtonTakesTaps());

    VR_EXPECT_OK(Play("tap " + At("Panel/Button")));
    EXPECT_TRUE(Sounding(Button()->successSound));
    EXPECT_TRUE(ButtonLit());
    EXPECT_FALSE(ButtonTakesTaps());
    EXPECT_TRUE(level->IsOpening());
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    // Once open, the button and the cable ignore everything: no second success, no second opening.
    RunSeconds(1.5f);
    ASSERT_FALSE(Sounding(Button()->successSound));
    eng::PointerEventData e;
    Button()->OnPointerClick(e);
    Cable()->OnPointerClick(e);
    RunFrames(2);
    EXPECT_FALSE(Sounding(Button()->successSound));
    EXPECT_FALSE(Sounding(Button()->errorSound));
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room053_test
