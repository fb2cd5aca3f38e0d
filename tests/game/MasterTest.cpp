/*
 * Checks the help character on its own small scene, built from inline JSON instead of the game's
 * main scene. The tests show and hide it directly or through room events, let a counted number of
 * frames pass, and read back its active flag, label text and graphic alphas. The fixture has to
 * register the game types before the JSON is instantiated and step a frame before it asks for the
 * instance.
 */
#include "game/help/Master.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/shell/Events.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// The three graphic paths start at the Master object and leave out the root Screen. The colours
// carry no alpha, and the tests expect 1 when the character is shown.
const char* kMaster = R"({
  "name": "Screen",
  "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
  "children": [
    { "name": "Master", "components": [
        { "type": "RectTransform" },
        { "type": "Master", "helpLabel": "Master/Balloon/Label", "balloonImage": "Master/Balloon",
          "viewImage": "Master/View" } ],
      "children": [
        { "name": "View", "components": [ { "type": "RectTransform" }, { "type": "Image", "color": "#3fb6a8" } ] },
        { "name": "Balloon", "components": [ { "type": "RectTransform" }, { "type": "Image", "color": "#f2e6cf" } ],
          "children": [
            { "name": "Label", "components": [
                { "type": "RectTransform" }, { "type": "Text", "color": "#141a2e" } ] } ] } ] }
  ]
})";

struct MasterTest : ::testing::Test {
    // The lambda runs at once, so the language is already set when the engine is constructed.
    eng::Engine engine{[] {
        eng::EngineOptions o;
        o.language = "en-US";
        return o;
    }()};
    eng::GameObject* root = nullptr;
    Master* master = nullptr;

    void SetUp() override {
        RegisterGameTypes(eng::Registry::Instance());
        eng::LoadErrors errors;
        root = engine.Templates().InstantiateJson(kMaster, "master-test.json", nullptr, errors);
        ASSERT_NE(root, nullptr) << errors.Joined();
        engine.Step();
        master = Master::Instance();
        ASSERT_NE(master, nullptr);
    }
    bool Shown() { return master->GetGameObject().ActiveSelf(); }
    std::string Said() { return master->helpLabel->GetText(); }
    float BalloonAlpha() { return master->balloonImage->GetColor().a; }
    float ViewAlpha() { return master->viewImage->GetColor().a; }
    float LabelAlpha() { return master->helpLabel->GetColor().a; }
    // Counts 60 frames to a second. Adding 0.5 before the cast rounds to the nearest frame, so a
    // product just under a whole number doesn't lose one: 0.1 s gives 6 frames.
    void RunSeconds(float s) { engine.Run(int(s * 60 + 0.5f)); }
};

TEST_F(MasterTest, StartsHiddenAndSaysATranslatedText) {
    EXPECT_FALSE(Shown());
    master->Show("Help.PackComplete");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Said(), engine.GetLocalization().Get("Help.PackComplete"));
    // The comparison above would also pass if both sides fell back to the key itself.
    EXPECT_NE(Said(), "Help.PackComplete");
    engine.GetLocalization().SetLanguage("ru");
    master->Show("HelpLevel100");
    EXPECT_EQ(Said(), engine.GetLocalization().Get("HelpLevel100", "ru"));
}

TEST_F(MasterTest, RoomEventsFadeItOutThenHideIt) {
    // The unary plus turns each captureless lambda into a plain function pointer, giving both list
    // items one type.
    for (auto publish : {+[] { OnLevelRequestedEvent::Trigger(nullptr, 1, "rooms/x.json"); },
                         +[] { OnLevelLeftEvent::Trigger(); }}) {
        master->Show("Master.Welcome");
        RunSeconds(0.1f);
        publish();
        // Lands in the middle of the fade, where alpha is neither 1 nor 0. With the later 0.3 s it
        // makes 0.55 s, by which time the object must be inactive.
        RunSeconds(0.25f);
        EXPECT_TRUE(Shown());
        EXPECT_LT(BalloonAlpha(), 0.9f);
        EXPECT_GT(BalloonAlpha(), 0.1f);
        RunSeconds(0.3f);
        EXPECT_FALSE(Shown());
        EXPECT_FLOAT_EQ(BalloonAlpha(), 0);
        EXPECT_FLOAT_EQ(ViewAlpha(), 0);
        EXPECT_FLOAT_EQ(LabelAlpha(), 0);
    }
}

TEST_F(MasterTest, ShowAfterAFadeGivesBackTheColours) {
    master->Show("Master.Welcome");
    master->Hide();
    RunSeconds(0.6f);
    master->Show("Master.Welcome");
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(BalloonAlpha(), 1);
    EXPECT_FLOAT_EQ(ViewAlpha(), 1);
    EXPECT_FLOAT_EQ(LabelAlpha(), 1);
    // Restoring alpha must not touch the colour: the label's #141a2e has red 0x14, which is 20 /
    // 255.
    EXPECT_FLOAT_EQ(master->helpLabel->GetColor().r, 0x14 / 255.0f);
}

TEST_F(MasterTest, ShowTwiceReplacesTheTextAndStaysShown) {
    master->Show("Master.Welcome");
    master->Show("Help.PackComplete");
    RunSeconds(1.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Said(), engine.GetLocalization().Get("Help.PackComplete"));
}

TEST_F(MasterTest, ShowDuringTheFadeKeepsItShown) {
    master->Show("Master.Welcome");
    master->Hide();
    RunSeconds(0.25f);
    master->Show("Help.PackComplete");
    // By now the interrupted fade would have ended, so a Show that failed to cancel it would leave
    // the object hidden.
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(BalloonAlpha(), 1);
}

TEST_F(MasterTest, HiddenCharacterIgnoresRoomEvents) {
    OnLevelLeftEvent::Trigger();
    RunSeconds(0.6f);
    EXPECT_FALSE(Shown());
    // A fade started on the hidden object would have brought this down to 0.
    EXPECT_FLOAT_EQ(BalloonAlpha(), 1);
}

} // namespace
} // namespace vr
