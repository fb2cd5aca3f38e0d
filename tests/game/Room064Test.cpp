#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room064/Level064Controller.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room064_test {
namespace {

/// Room 64 placed as the loader places it, with its code panel brought up through the wall box.
class Room064Test : public RoomFixture {
protected:
    Room064Test() : RoomFixture("064") {}

    void SetUp() override {
        RoomFixture::SetUp();
        panel = room->GetComponent<Level064Controller>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->greenLights.size(), 4u);
        ASSERT_EQ(panel->redLights.size(), 4u);
    }

    Level064Controller* panel = nullptr;

    void ShowPanel() {
        VR_EXPECT_OK(Tap(rootPath + "/CodeBox"));
        RunSeconds(1.1f);
    }
    /// Presses the panel's keys for `digits` through the input path.
    void Press(const std::string& digits) {
        for (char d : digits) {
            VR_EXPECT_OK(Tap(rootPath + "/Panel/Keys/Key" + std::string(1, d)));
            RunSeconds(0.1f);
        }
    }
    float Alpha(const eng::Ref<eng::SpriteRenderer>& light) { return light->GetColor().a; }
    float PanelScale() { return Part("Panel")->GetTransform().LocalScale().x; }
};

// The wall box brings the panel up once and takes no second tap; until then the keys take nothing.
TEST_F(Room064Test, TheWallBoxBringsThePanelUpOnce) {
    EXPECT_EQ(PanelScale(), 0);
    panel->EnterPasswordSymbol("7");
    EXPECT_EQ(panel->currentPassword, "");
    ShowPanel();
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    EXPECT_FALSE(Part("CodeBox")->GetComponent<eng::Collider2D>()->Enabled());
    panel->ShowMiniGame();
    RunFrames(2);
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    Press("72");
    EXPECT_EQ(panel->currentPassword, "72");
    EXPECT_EQ(completed, 0);
}

// Either accepted code shrinks the panel away and opens the exit once, with one success sound; with the
// whole row lit green. Keys pressed while the panel shrinks and after are ignored.
class Room064CodeTest : public Room064Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(Room064CodeTest, EitherAcceptedCodeOpensTheExitOnce) {
    const std::string code = GetParam();
    {
        ShowPanel();
        Press(code);
        EXPECT_TRUE(panel->Solved());
        EXPECT_EQ(SoundingCount(panel->successSound), 1);
        panel->EnterPasswordSymbol("7");
        panel->EnterPasswordSymbol("2");
        EXPECT_EQ(panel->currentPassword, code);
        RunSeconds(1.2f);
        EXPECT_EQ(PanelScale(), 0);
        for (const auto& light : panel->greenLights)
            EXPECT_FLOAT_EQ(Alpha(light), 1);
        RunSeconds(1.5f);
        EXPECT_EQ(completed, 1);
        Press("7261");
        RunSeconds(1);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(SoundingCount(panel->successSound), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, Room064CodeTest, ::testing::Values("7261", "7265"));

// A wrong symbol anywhere starts the entry over at once and puts the green lamps out; the code entered from
// its first symbol then opens the exit. Lamps light one per right symbol before the last.
TEST_F(Room064Test, AWrongSymbolStartsTheCodeOver) {
    ShowPanel();
    for (const std::string wrong : {"1", "79", "720", "7263"}) {
        SCOPED_TRACE(wrong);
        Press(wrong);
        EXPECT_EQ(panel->currentPassword, "");
        RunSeconds(0.3f);
        for (const auto& light : panel->greenLights)
            EXPECT_FLOAT_EQ(Alpha(light), 0);
        EXPECT_GT(Alpha(panel->redLights[0]), 0.5f);
        RunSeconds(1);
    }
    Press("726");
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(panel->greenLights[0]), 1);
    EXPECT_FLOAT_EQ(Alpha(panel->greenLights[2]), 1);
    EXPECT_FLOAT_EQ(Alpha(panel->greenLights[3]), 0);
    Press("1");
    RunSeconds(2.5f);
    EXPECT_EQ(completed, 1);
}

// A second miss while the red lamps still come on starts their flash over: they stay lit through the second
// flash instead of going out early with the first one's fade.
TEST_F(Room064Test, ASecondMissRestartsTheRedFlash) {
    ShowPanel();
    Press("1");
    RunSeconds(0.2f);
    Press("1");
    RunSeconds(0.45f);
    for (const auto& light : panel->redLights)
        EXPECT_GT(Alpha(light), 0.95f);
    RunSeconds(1);
    for (const auto& light : panel->redLights)
        EXPECT_FLOAT_EQ(Alpha(light), 0);
}

// The hint's reset forgets a half-entered code and its lamps, silently, so the hint's taps start afresh; it
// leaves a solved panel alone.
TEST_F(Room064Test, TheHintsResetForgetsAHalfEnteredCode) {
    ShowPanel();
    Press("72");
    panel->ClearPassword();
    RunSeconds(0.3f);
    EXPECT_EQ(panel->currentPassword, "");
    EXPECT_FLOAT_EQ(Alpha(panel->greenLights[0]), 0);
    EXPECT_FLOAT_EQ(Alpha(panel->redLights[0]), 0);
    Press("7261");
    panel->ClearPassword();
    EXPECT_EQ(panel->currentPassword, "7261");
    RunSeconds(2.5f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room064_test
