/*
 * Checks the main scene's screens as a player reaches them: what shows at the start, switching the
 * language, and the way from the menu through the loading screen into a room. Each test first lets
 * the menu settle for 0.6 s, then taps objects by their scene path and reads canvases and labels
 * back.
 */
#include "engine/i18n/Localization.h"
#include "engine/platform/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/help/Master.h"
#include "tests/game/GameFixture.h"

namespace vr {
namespace {

/// The real main scene: its screens, popups and guide character as the player meets them.
struct ScreenSceneTest : GameFixture {
    // The path must name an object that has a Canvas, as neither lookup is checked; TextOf needs a
    // Text in the same way.
    bool CanvasOn(const std::string& path) { return Find(path)->GetComponent<eng::Canvas>()->Enabled(); }
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<eng::Text>()->GetText(); }
};

const char* kMenu = "/Main/Canvas/MenuScreen";
const char* kLoading = "/Main/Canvas/LoadingScreen";

TEST_F(ScreenSceneTest, StartsOnTheMenuWithEveryPopupAndTheGuideHidden) {
    RunSeconds(0.6f);
    EXPECT_TRUE(CanvasOn(kMenu));
    EXPECT_FALSE(CanvasOn(kLoading));
    for (const char* popup : {"LevelsPopup", "LevelsPackPopup", "PausePopup", "SettingsPopup", "HelpPopup",
                              "RatePopup", "GDPRPopup", "ErrorMessagePopup"}) {
        auto* go = Find(std::string("/Main/Canvas/") + popup);
        ASSERT_NE(go, nullptr) << popup;
        EXPECT_FALSE(go->GetComponent<eng::Canvas>()->Enabled()) << popup;
        // The raycaster must be off as well as the canvas, since an unseen popup could otherwise
        // still catch taps meant for the menu.
        EXPECT_FALSE(go->GetComponent<eng::GraphicRaycaster>()->Enabled()) << popup;
    }
    ASSERT_NE(Master::Instance(), nullptr);
    EXPECT_FALSE(Master::Instance()->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf("/Main/Canvas/MenuScreen/MainDialog/Play/Label"), "Play");
}

TEST_F(ScreenSceneTest, LanguageButtonSwitchesEveryLabelAndStoresTheChoice) {
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap("/Main/Canvas/MenuScreen/MainDialog/Language"));
    EXPECT_EQ(engine->GetLocalization().CurrentLanguage(), "ru");
    EXPECT_EQ(engine->GetStore().GetString("lang"), "ru");
    EXPECT_EQ(TextOf("/Main/Canvas/MenuScreen/MainDialog/Play/Label"), "Играть");
    EXPECT_EQ(TextOf("/Main/Canvas/MenuScreen/MainDialog/Language/Label"), "Русский");
    // The button goes round: a second tap brings English back, stored under the full tag en-US.
    VR_EXPECT_OK(Tap("/Main/Canvas/MenuScreen/MainDialog/Language"));
    EXPECT_EQ(engine->GetStore().GetString("lang"), "en-US");
    EXPECT_EQ(TextOf("/Main/Canvas/MenuScreen/MainDialog/Language/Label"), "English");
}

TEST_F(ScreenSceneTest, PlayRunsTheLoadingScreenAndShowsTheRoomName) {
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap("/Main/Canvas/MenuScreen/MainDialog/Play"));
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap("/Main/Canvas/MenuScreen/LevelsDialog/Classic/Play"));
    RunSeconds(0.3f);
    EXPECT_TRUE(CanvasOn(kLoading));
    // The menu stays on beneath the loading screen at first; both are off once the room is shown.
    EXPECT_TRUE(CanvasOn(kMenu));
    RunSeconds(3.0f);
    EXPECT_FALSE(CanvasOn(kMenu));
    EXPECT_FALSE(CanvasOn(kLoading));
    EXPECT_EQ(TextOf("/Main/Canvas/InventoryScreen/TopBar/RoomName"), "Room 1");
}

} // namespace
} // namespace vr
