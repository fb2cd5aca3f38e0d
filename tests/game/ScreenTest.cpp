/*
 * Checks how a menu, a loading screen and a popup switch their canvas, tap raycaster and group
 * alpha as game events fire. Before each test the fixture registers the component types, builds
 * the screens as siblings from JSON and runs one frame. A test then triggers an event or calls a
 * screen directly, steps simulated time with RunSeconds and reads the state back by object path.
 * Fades and slides need frames to advance, so a check made right after a trigger sees the start of
 * a transition, not its end.
 */
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/shell/Events.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/Popup.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

/// A popup opened by the pause request, registered for the tests only.
class TestPausePopup : public Popup<OnPauseRequestedEvent> {
public:
    static void Register(eng::Registry& r) {
        auto b = r.Add<TestPausePopup>("TestPausePopup");
        RegisterFields(b);
    }
    void Show(const OnPauseRequestedEvent& e) override {
        // Counts the call before handing it to the base, so requests that arrive while the popup
        // is already open are counted too.
        ++shows;
        Popup::Show(e);
    }
    int shows = 0;
};

// The _popupTransform path starts below the root, as the paths given to Child() do, so it reads
// "Pause/Panel" although the component sits on Pause itself.
const char* kScreens = R"({
  "name": "Screens",
  "children": [
    { "name": "Menu", "components": [
        { "type": "RectTransform" }, { "type": "Canvas" }, { "type": "GraphicRaycaster" },
        { "type": "MenuScreen" } ] },
    { "name": "Loading", "components": [
        { "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 50 }, { "type": "GraphicRaycaster" },
        { "type": "CanvasGroup" }, { "type": "LoadingScreen" } ] },
    { "name": "Pause", "components": [
        { "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 10 }, { "type": "GraphicRaycaster" },
        { "type": "CanvasGroup" }, { "type": "TestPausePopup", "_popupTransform": "Pause/Panel" } ],
      "children": [
        { "name": "Panel", "components": [
            { "type": "RectTransform", "anchoredPosition": [0, 40], "sizeDelta": [400, 300] } ] } ] }
  ]
})";

/// The screens and a popup built from data in a headless engine.
struct ScreenTest : ::testing::Test {
    eng::Engine engine;
    eng::GameObject* root = nullptr;

    void SetUp() override {
        // The "type" entries in the JSON are looked up by registered name, so registration has to
        // come before InstantiateJson.
        RegisterGameTypes(eng::Registry::Instance());
        TestPausePopup::Register(eng::Registry::Instance());
        eng::LoadErrors errors;
        root = engine.Templates().InstantiateJson(kScreens, "screens-test.json", nullptr, errors);
        ASSERT_NE(root, nullptr) << errors.Joined();
        engine.Step();
    }

    // The path must name an existing object, because the result of Find is dereferenced directly.
    eng::GameObject& Child(const char* name) { return root->GetTransform().Find(name)->GetGameObject(); }
    template <class T> T& Get(const char* name) { return *Child(name).GetComponent<T>(); }
    bool CanvasOn(const char* name) { return Get<eng::Canvas>(name).Enabled(); }
    bool TapsOn(const char* name) { return Get<eng::GraphicRaycaster>(name).Enabled(); }
    float Alpha(const char* name) { return Get<eng::CanvasGroup>(name).Alpha(); }
    // Converts seconds to frames at 60 per second. Adding 0.5 rounds to the nearest frame, so 0.25
    // s gives 15 frames and a product just under a whole number does not lose one.
    void RunSeconds(float s) { engine.Run(int(s * 60 + 0.5f)); }
};

TEST_F(ScreenTest, MenuFollowsTheRoomFlow) {
    EXPECT_TRUE(CanvasOn("Menu"));
    OnLevelLoadedEvent::Trigger(nullptr);
    EXPECT_FALSE(CanvasOn("Menu"));
    EXPECT_FALSE(TapsOn("Menu"));
    OnLevelsUnloadedEvent::Trigger();
    EXPECT_TRUE(CanvasOn("Menu"));
    EXPECT_TRUE(TapsOn("Menu"));
}

TEST_F(ScreenTest, DisabledMenuStopsListening) {
    Child("Menu").SetActive(false);
    // Called directly so that the canvas is on before the event. A menu that still listened would
    // then switch it off.
    Get<MenuScreen>("Menu").Show();
    OnLevelLoadedEvent::Trigger(nullptr);
    EXPECT_TRUE(CanvasOn("Menu"));
}

TEST_F(ScreenTest, LoadingScreenStartsHiddenAfterItsFade) {
    EXPECT_TRUE(CanvasOn("Loading"));
    RunSeconds(0.6f);
    EXPECT_FALSE(CanvasOn("Loading"));
    EXPECT_FALSE(TapsOn("Loading"));
    EXPECT_FLOAT_EQ(Alpha("Loading"), 0);
}

// The loading screen takes taps while it covers a room change and lets them through once it fades out.
TEST_F(ScreenTest, LoadingScreenFadesInAndLetsTapsThroughWhileFadingOut) {
    // Lets the fade that runs at start finish first, so the alpha of 0 below belongs to the new
    // fade-in.
    RunSeconds(0.6f);
    OnLoadingStartedEvent::Trigger();
    EXPECT_TRUE(CanvasOn("Loading"));
    EXPECT_FLOAT_EQ(Alpha("Loading"), 0);
    RunSeconds(0.25f);
    EXPECT_GT(Alpha("Loading"), 0.1f);
    EXPECT_LT(Alpha("Loading"), 0.99f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha("Loading"), 1);
    EXPECT_TRUE(TapsOn("Loading"));

    OnLoadingCompletedEvent::Trigger();
    RunSeconds(0.4f);
    // The two checks bracket the length of the fade-out: still drawn after 0.4 s, gone by 0.6 s.
    // Taps pass through before the canvas goes.
    EXPECT_TRUE(CanvasOn("Loading"));
    EXPECT_FALSE(TapsOn("Loading"));
    RunSeconds(0.2f);
    EXPECT_FALSE(CanvasOn("Loading"));
    EXPECT_FALSE(TapsOn("Loading"));
}

TEST_F(ScreenTest, LoadingStartedDuringTheFadeOutKeepsTheScreen) {
    RunSeconds(0.6f);
    OnLoadingStartedEvent::Trigger();
    RunSeconds(0.6f);
    OnLoadingCompletedEvent::Trigger();
    RunSeconds(0.2f);
    // Arrives 0.2 s into the fade-out. The following second is longer than the rest of that fade,
    // so a leftover fade-out would have switched the canvas off by the time of the checks.
    OnLoadingStartedEvent::Trigger();
    RunSeconds(1.0f);
    EXPECT_TRUE(CanvasOn("Loading"));
    EXPECT_FLOAT_EQ(Alpha("Loading"), 1);
}

TEST_F(ScreenTest, PopupStartsHiddenAndOpensOnItsRecord) {
    EXPECT_FALSE(CanvasOn("Pause"));
    EXPECT_FALSE(TapsOn("Pause"));
    auto& panel = Get<eng::RectTransform>("Pause/Panel");
    OnPauseRequestedEvent::Trigger();
    EXPECT_TRUE(CanvasOn("Pause"));
    EXPECT_TRUE(TapsOn("Pause"));
    EXPECT_FLOAT_EQ(Alpha("Pause"), 0);
    // The panel starts its slide 200 units above its resting place: 40 + 200 = 240.
    EXPECT_NEAR(panel.AnchoredPosition().y, 240, 1e-3f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha("Pause"), 1);
    EXPECT_NEAR(panel.AnchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(panel.AnchoredPosition().y, 40, 1e-3f);
}

TEST_F(ScreenTest, PopupRequestedTwiceSlidesInAgainAndEndsShown) {
    auto& panel = Get<eng::RectTransform>("Pause/Panel");
    OnPauseRequestedEvent::Trigger();
    RunSeconds(0.2f);
    OnPauseRequestedEvent::Trigger();
    EXPECT_EQ(Get<TestPausePopup>("Pause").shows, 2);
    // The second request restarts the slide from the top and the fade from 0 instead of continuing
    // from where 0.2 s had brought them.
    EXPECT_NEAR(panel.AnchoredPosition().y, 240, 1e-3f);
    EXPECT_FLOAT_EQ(Alpha("Pause"), 0);
    RunSeconds(0.6f);
    EXPECT_TRUE(CanvasOn("Pause"));
    EXPECT_FLOAT_EQ(Alpha("Pause"), 1);
    EXPECT_NEAR(panel.AnchoredPosition().y, 40, 1e-3f);
}

TEST_F(ScreenTest, PopupClosedDuringItsSlideEndsHidden) {
    OnPauseRequestedEvent::Trigger();
    RunSeconds(0.2f);
    Get<TestPausePopup>("Pause").Close();
    // Closing blocks taps at once, while the canvas stays on until the fade has ended.
    EXPECT_FALSE(TapsOn("Pause"));
    EXPECT_TRUE(CanvasOn("Pause"));
    RunSeconds(0.6f);
    EXPECT_FALSE(CanvasOn("Pause"));
    EXPECT_FLOAT_EQ(Alpha("Pause"), 0);
}

TEST_F(ScreenTest, PopupOpenedWhileClosingStaysOpen) {
    OnPauseRequestedEvent::Trigger();
    RunSeconds(0.6f);
    Get<TestPausePopup>("Pause").Hide();
    RunSeconds(0.2f);
    OnPauseRequestedEvent::Trigger();
    RunSeconds(0.6f);
    EXPECT_TRUE(CanvasOn("Pause"));
    EXPECT_TRUE(TapsOn("Pause"));
    EXPECT_FLOAT_EQ(Alpha("Pause"), 1);
}

TEST_F(ScreenTest, InactivePopupIgnoresItsRecord) {
    Child("Pause").SetActive(false);
    OnPauseRequestedEvent::Trigger();
    EXPECT_EQ(Get<TestPausePopup>("Pause").shows, 0);
    EXPECT_FALSE(CanvasOn("Pause"));
}

} // namespace
} // namespace vr
