/*
 * Drives the real main scene with key presses sent as script lines and checks what each press
 * closes, pauses or leaves alone. Each test first brings up a room, popup or dialog through the
 * game's own events or button taps, then lets the fades run out before pressing. Popups are judged
 * by their raycasters, the menu by the controller's current dialog.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/services/GDPRPopup.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"
#include "game/ui/MainMenuController.h"
#include "tests/game/GameFixture.h"

namespace vr {
namespace {

const std::string kCanvas = "/Main/Canvas";
const std::string kMenu = kCanvas + "/MenuScreen";

/// The main scene with Escape (the desktop) and Back (a phone) pressed over its screens and popups.
struct BackKeyTest : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        menu = engine->GetScene().FindObjectOfType<MainMenuController>();
        ASSERT_NE(menu, nullptr);
        RunSeconds(0.6f); // the loading screen's opening fade
    }
    /// Whether the popup or screen under the canvas takes taps (shown and not on its way out).
    bool Open(const std::string& name) {
        // A popup that has begun to close already counts as closed here while it still fades, so
        // tests can check right after the key press.
        return Find(kCanvas + "/" + name)->GetComponent<eng::GraphicRaycaster>()->Enabled();
    }
    void Settle() {
        ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
    }

    MainMenuController* menu = nullptr;
};

TEST_F(BackKeyTest, InARoomItPausesAndThenClosesThePausePopup) {
    auto pack = engine->GetResources().Load<LevelsPack>("packs/test_shell.json");
    OnLevelRequestedEvent::Trigger(pack.get(), 0, pack->GetLevelPathByIndex(0));
    VR_EXPECT_OK(Play("key Escape")); // during the load: nothing
    EXPECT_FALSE(Open("PausePopup"));
    Settle();
    // The second key starts from the room the first one resumed, so the loop also shows that a
    // closed pause popup opens again.
    for (const char* key : {"key Escape", "back"}) {
        SCOPED_TRACE(key);
        VR_EXPECT_OK(Play(key));
        EXPECT_TRUE(Open("PausePopup"));
        RunSeconds(0.6f);
        VR_EXPECT_OK(Play(key));
        EXPECT_FALSE(Open("PausePopup"));
        RunSeconds(0.6f);
        VR_EXPECT_OK(Play("expect room test:1"));
    }
}

TEST_F(BackKeyTest, ItClosesTheTopPopupOnly) {
    OnSettingsRequestedEvent::Trigger();
    // Raised after the settings, so the first press must take this one and leave the settings open
    // for the second.
    OnErrorEvent::Trigger("a message over the settings");
    RunSeconds(0.6f);
    VR_EXPECT_OK(Play("back"));
    EXPECT_FALSE(Open("ErrorMessagePopup"));
    EXPECT_TRUE(Open("SettingsPopup"));
    VR_EXPECT_OK(Play("back"));
    EXPECT_FALSE(Open("SettingsPopup"));
    VR_EXPECT_OK(Play("expect menu"));
}

TEST_F(BackKeyTest, InTheMenuItLeavesASubDialogAsItsBackButtonDoes) {
    // Each pass ends back on the main dialog, where the next pass finds its button.
    for (const char* button : {"Play", "Achievements"}) {
        SCOPED_TRACE(button);
        VR_EXPECT_OK(Tap(kMenu + "/MainDialog/" + button));
        RunSeconds(0.6f);
        VR_EXPECT_OK(Play("key Escape"));
        EXPECT_EQ(menu->currentDialog, MainMenuController::DIALOG_MAIN);
        RunSeconds(0.6f);
        VR_EXPECT_OK(Play("expect active " + kMenu + "/MainDialog"));
        VR_EXPECT_OK(Play("expect inactive " + kMenu + "/Back"));
    }
    VR_EXPECT_OK(Play("back")); // on the main dialog: nothing, and the game goes on
    EXPECT_EQ(menu->currentDialog, MainMenuController::DIALOG_MAIN);
    EXPECT_FALSE(engine->QuitRequested());
}

TEST_F(BackKeyTest, TheConsentQuestionWaitsForAnAnswer) {
    bool answered = false;
    OnGDPRRequestedEvent::Trigger([&](bool) { answered = true; });
    RunSeconds(0.6f);
    VR_EXPECT_OK(Play("back"));
    // Frames run on after the press so that a delayed close or answer would show up too.
    RunSeconds(0.6f);
    EXPECT_TRUE(Open("GDPRPopup"));
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace vr
