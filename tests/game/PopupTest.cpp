/*
 * Tests the popups of the main scene: skipping a room for a video, pausing, help, consent, privacy
 * policy and settings. One fixture stores consent before the scene loads, shortens the ads and
 * places rooms by publishing the request event, while a variant of it never starts the ads.
 * Another keeps its store on disk and launches the game twice. Popups are checked in two stages,
 * because a closing popup stops taking taps first and loses its canvas only after its fade. Ads
 * and rooms are checked through short script commands passed to Play.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioManager.h"
#include "game/services/AdsController.h"
#include "game/services/AdsOverlay.h"
#include "game/services/ServicesSettings.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"
#include "game/ui/LevelsPackMenu.h"
#include "tests/game/GameFixture.h"

#include <cstdlib>
#include <filesystem>

namespace vr {
namespace {

const std::string kCanvas = "/Main/Canvas/";

/// The main scene with consent stored and the ads started, short ads, and a room of the test pack on screen
/// when a test asks for one.
struct PopupTest : GameFixture {
    // Written before the scene loads, so the first consent decision already finds a stored 1.
    // Withdrawing consent turns it into 0.
    void BeforeScene(eng::Store& store) override { store.SetInt("GDPR.State", 1); }
    void SetUp() override {
        GameFixture::SetUp();
        ads = AdsController::Instance();
        ASSERT_NE(ads, nullptr);
        // Must be set before the frame run at the end of this method, which is when the ads start
        // or don't.
        ads->startWhenHeadless = startAds;
        // The cast gives null for any other kind of network, and the assert then stops the test
        // before the local one's controls are used.
        network = dynamic_cast<eng::LocalAdNetwork*>(ads->Network());
        ASSERT_NE(network, nullptr);
        auto* overlay = engine->GetScene().FindObjectOfType<AdsOverlay>();
        // Two seconds keep the tests short and still leave time to close a video before its end.
        overlay->rewardedSeconds = 2;
        network->SetLoadDelay(0.5);
        pack = engine->GetResources().Load<LevelsPack>("packs/test_shell.json");
        ASSERT_TRUE(pack);
        RunFrames(1); // the frame that asks for the consent decision and starts the ads
        RunSeconds(0.6f);
    }
    void TearDown() override {
        // The pack came from the engine's resources, so it is released before the base class tears
        // down.
        pack.reset();
        GameFixture::TearDown();
    }
    bool WaitForVideo() {
        return RunUntil([this] { return network->IsLoaded(eng::AdKind::REWARDED_VIDEO); });
    }
    /// Puts room `index` of the test pack on screen as a pack menu's play would.
    void EnterRoom(int index) {
        // The index starts at 0, so index 0 is the room the script calls test:1.
        OnLevelRequestedEvent::Trigger(pack.get(), index, pack->GetLevelPathByIndex(index));
        ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
        RunSeconds(0.6f); // the loading screen's fade-out
    }
    bool CanvasOn(const std::string& popup) {
        return Find(kCanvas + popup)->GetComponent<eng::Canvas>()->Enabled();
    }
    // Tells a popup that is closing from one that is open: taps go off at once, while CanvasOn
    // stays true until the fade ends.
    bool TapsOn(const std::string& popup) {
        return Find(kCanvas + popup)->GetComponent<eng::GraphicRaycaster>()->Enabled();
    }
    int Progress() { return engine->GetStore().GetInt("Pack.Test.Progress", 0); }

    bool startAds = true;
    AdsController* ads = nullptr;
    eng::LocalAdNetwork* network = nullptr;
    // Owned here because the request event carries only a raw pointer to it.
    std::shared_ptr<LevelsPack> pack;
};

/// The ads never started, so no video is ever ready.
struct NoVideoPopupTest : PopupTest {
    // The test framework constructs the fixture before it calls SetUp, so the flag is in place
    // when SetUp reads it.
    NoVideoPopupTest() { startAds = false; }
};

TEST_F(PopupTest, SkipIsPaidOnlyByAVideoWatchedToTheEnd) {
    struct Case {
        const char* popup;
        const char* opener; // the in-room screen's button that opens it
    };
    // The test rooms have no hints, so the hint button opens the no-help popup.
    for (const Case& c : {Case{"PausePopup", "Pause"}, Case{"HelpPopup", "Hint"}}) {
        SCOPED_TRACE(c.popup);
        // The first case ends with progress 1, which would spoil the second case's check that an
        // early close gives nothing.
        engine->GetStore().SetInt("Pack.Test.Progress", 0);
        EnterRoom(0);
        ASSERT_TRUE(WaitForVideo());
        VR_EXPECT_OK(Tap(kCanvas + "InventoryScreen/TopBar/" + c.opener));
        RunSeconds(0.6f);
        ASSERT_TRUE(CanvasOn(c.popup));

        VR_EXPECT_OK(Tap(kCanvas + c.popup + "/Panel/Skip"));
        VR_EXPECT_OK(Play("close ad"));
        RunSeconds(1);
        VR_EXPECT_OK(Play("expect room test:1"));
        EXPECT_EQ(Progress(), 0) << "a video closed early gives nothing";
        EXPECT_TRUE(CanvasOn(c.popup)) << "the popup stays for another try";

        // The second try needs a ready video of its own, and loading takes half a second.
        ASSERT_TRUE(WaitForVideo());
        VR_EXPECT_OK(Tap(kCanvas + c.popup + "/Panel/Skip"));
        VR_EXPECT_OK(Play("watch ad"));
        // The progress is stored as soon as the video ends, before the next room has loaded.
        EXPECT_EQ(Progress(), 1) << "the skipped room counts as done";
        EXPECT_FALSE(TapsOn(c.popup));
        ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
        VR_EXPECT_OK(Play("expect room test:2"));
        EXPECT_FALSE(CanvasOn(c.popup));
    }
}

TEST_F(NoVideoPopupTest, SkipWithoutAReadyVideoKeepsThePopupOpen) {
    EnterRoom(0);
    VR_EXPECT_OK(Tap(kCanvas + "InventoryScreen/TopBar/Pause"));
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kCanvas + "PausePopup/Panel/Skip"));
    RunSeconds(1);
    // The script command must fail here, because there is no ad on screen to watch.
    EXPECT_NE(Play("watch ad").status, ScriptRunner::Status::Ok) << "no video was shown";
    EXPECT_TRUE(CanvasOn("PausePopup"));
    EXPECT_TRUE(TapsOn("PausePopup"));
    VR_EXPECT_OK(Play("expect room test:1"));
}

TEST_F(PopupTest, PauseRestartsTheRoomOrLeavesForTheMenu) {
    EnterRoom(1);
    // The reference turns false when its object is destroyed, which the check after the restart
    // relies on. A raw pointer would be left dangling.
    eng::Ref<eng::GameObject> room = LevelsController::Instance()->CurrentLevelObject();
    VR_EXPECT_OK(Tap(kCanvas + "InventoryScreen/TopBar/Pause"));
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kCanvas + "PausePopup/Panel/Restart"));
    EXPECT_FALSE(TapsOn("PausePopup")) << "the popup closes while the loading screen fades in";
    ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
    VR_EXPECT_OK(Play("expect room test:2"));
    EXPECT_FALSE(room) << "the room is placed afresh, the old one destroyed";
    EXPECT_NE(LevelsController::Instance()->CurrentLevelObject(), nullptr);
    // Restarting doesn't count the room as done, unlike a paid skip.
    EXPECT_EQ(Progress(), 0);
    EXPECT_FALSE(CanvasOn("PausePopup"));

    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kCanvas + "InventoryScreen/TopBar/Pause"));
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kCanvas + "PausePopup/Panel/Menu"));
    ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
    VR_EXPECT_OK(Play("expect menu"));
    EXPECT_TRUE(CanvasOn("MenuScreen"));
    EXPECT_FALSE(CanvasOn("PausePopup"));
}

TEST_F(PopupTest, WithdrawingConsentClosesTheSettingsThenShowsTheRestartNotice) {
    // Without a loaded video first, the later check that nothing is loaded would pass even if
    // withdrawal dropped nothing.
    ASSERT_TRUE(WaitForVideo());
    // Starts as true so that the test also fails if the event never arrives.
    bool settingsTapsWhenAsked = true;
    engine->Bus().Subscribe<OnGDPRResetConsentEvent>(
        this, [&](const OnGDPRResetConsentEvent&) { settingsTapsWhenAsked = TapsOn("SettingsPopup"); });
    VR_EXPECT_OK(Tap(kCanvas + "MenuScreen/MainDialog/Settings"));
    RunSeconds(0.6f);
    ASSERT_TRUE(CanvasOn("SettingsPopup"));

    VR_EXPECT_OK(Tap(kCanvas + "SettingsPopup/Panel/ChangeConsent"));
    // The handler writes to a local variable, so it is removed once the tap has published the
    // event.
    engine->Bus().UnsubscribeAll(this);
    EXPECT_FALSE(settingsTapsWhenAsked) << "the settings close before the consent popup is asked";
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine->GetStore().GetInt("GDPR.State", -1), 0);
    EXPECT_FALSE(network->IsInitialized(eng::AdKind::REWARDED_VIDEO)) << "every ad kind is dropped";
    EXPECT_FALSE(network->IsLoaded(eng::AdKind::ALL));
    RunSeconds(0.6f);
    EXPECT_FALSE(CanvasOn("SettingsPopup"));
    ASSERT_TRUE(CanvasOn("GDPRPopup"));
    // The popup has two tabs, and after a withdrawal it must open on the restart notice, not on
    // the question.
    EXPECT_TRUE(Find(kCanvas + "GDPRPopup/Panel/TabRestart")->ActiveSelf());
    EXPECT_FALSE(Find(kCanvas + "GDPRPopup/Panel/TabConsent")->ActiveSelf());
}

TEST_F(PopupTest, PrivacyPolicyButtonOpensThePolicyPage) {
    VR_EXPECT_OK(Tap(kCanvas + "MenuScreen/MainDialog/Settings"));
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kCanvas + "SettingsPopup/Panel/PrivacyPolicy"));
    const std::string link = ServicesSettings::Load().privacyPolicyUrl;
    // Keeps the comparison below from passing on two empty strings.
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(engine->GetPlatform().LastOpenedUrl(), link);
    EXPECT_TRUE(CanvasOn("SettingsPopup"));
}

/// Pictures of every menu dialog and popup in both languages, kept in VR_SHOT_DIR when it is set.
TEST_F(PopupTest, PicturesOfTheMenusAndPopups) {
    const char* dir = std::getenv("VR_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "set VR_SHOT_DIR to keep pictures of the menu dialogs and the popups";
    // Waits for the popup's fade first, then names the file after the screen and the language,
    // such as menu_main_ru.png. A failed ASSERT leaves only this lambda, and the walk through the
    // screens goes on.
    auto shoot = [&](const std::string& name) {
        RunSeconds(0.7f);
        std::string error;
        const std::string lang = engine->GetLocalization().CurrentLanguage();
        ASSERT_TRUE(engine->GetRenderer().Screenshot(
            (std::filesystem::path(dir) / ("menu_" + name + "_" + lang + ".png")).string(), &error))
            << error;
        RunFrames(2); // the picture is taken at the end of the next frame
    };
    const std::string menu = kCanvas + "MenuScreen/";
    // Gives the cards some progress but stays below room 21, so the holiday pack is still locked
    // and the error popup can be pictured.
    engine->GetStore().SetInt("Pack.Classic.Progress", 12);
    for (const char* lang : {"en-US", "ru"}) {
        engine->GetLocalization().SetLanguage(lang);
        shoot("main");
        VR_EXPECT_OK(Tap(menu + "MainDialog/Play"));
        shoot("levels");
        VR_EXPECT_OK(Tap(menu + "LevelsDialog/Holiday/Play")); // locked: the error popup says why
        shoot("error");
        VR_EXPECT_OK(Tap(kCanvas + "ErrorMessagePopup/Panel/Close"));
        RunSeconds(0.6f);
        VR_EXPECT_OK(Tap(menu + "LevelsDialog/Classic/Rooms"));
        shoot("rooms");
        VR_EXPECT_OK(Tap(kCanvas + "LevelsPopup/Panel/Close"));
        auto* classic = engine->GetScene().FindObjectOfType<LevelsPackMenu>()->Pack();
        OnLevelsPackPopupRequestedEvent::Trigger(classic);
        shoot("continue");
        VR_EXPECT_OK(Tap(kCanvas + "LevelsPackPopup/Panel/Close"));
        VR_EXPECT_OK(Tap(menu + "Back"));
        RunSeconds(0.3f);
        VR_EXPECT_OK(Tap(menu + "MainDialog/Achievements"));
        shoot("achievements");
        VR_EXPECT_OK(Tap(menu + "Back"));
        RunSeconds(0.3f);
        VR_EXPECT_OK(Tap(menu + "MainDialog/Settings"));
        shoot("settings");
        VR_EXPECT_OK(Tap(kCanvas + "SettingsPopup/Panel/Close"));
        // The pause and hint buttons belong to the in-room screen. A test room has no hints, so
        // its hint button opens the help popup.
        EnterRoom(0);
        VR_EXPECT_OK(Tap(kCanvas + "InventoryScreen/TopBar/Pause"));
        shoot("pause");
        VR_EXPECT_OK(Tap(kCanvas + "PausePopup/Panel/Close"));
        VR_EXPECT_OK(Tap(kCanvas + "InventoryScreen/TopBar/Hint"));
        shoot("help");
        VR_EXPECT_OK(Tap(kCanvas + "HelpPopup/Panel/Close"));
        // Goes back to the menu, so the second language can start from the main dialog again.
        OnLevelLeftEvent::Trigger();
        ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
        RunSeconds(0.6f);
    }
}

/// The settings on a store on disk, so a second launch of the game finds them.
struct SettingsRelaunchTest : GameFixture {
    SettingsRelaunchTest() { useTempStore = true; }
    void BeforeScene(eng::Store& store) override {
        // Only the music key is stored, leaving the sound key absent to test its default. The test
        // expects the music to be on after Relaunch(), so this value must not be written again by
        // then.
        store.SetInt(GameManager::MUSIC_KEY, GameManager::AUDIO_STATE_OFF);
    }

    eng::Toggle* Switch(const char* name) {
        return Find(kCanvas + "SettingsPopup/Panel/" + name)->GetComponent<eng::Toggle>();
    }
    // Each switch has an On and an Off child, and checking both catches a switch that shows the
    // two together.
    bool Shows(const char* name, const char* state) {
        return Find(kCanvas + "SettingsPopup/Panel/" + name + "/" + state)->ActiveSelf();
    }
    bool MusicMuted() { return GameManager::Instance()->musicAudioSource->Muted(); }
    bool SoundOn() { return AudioManager::Instance()->GetSoundEnabled(); }
    std::string LanguageLabel() {
        return Find(kCanvas + "SettingsPopup/Panel/Language/Label")->GetComponent<eng::Text>()->GetText();
    }
};

TEST_F(SettingsRelaunchTest, SwitchesStartFromTheStoreAndTheirChangesOutliveARestart) {
    // Read before the popup is ever opened: the switches and the music must already follow the
    // store.
    EXPECT_FALSE(Switch("Music")->IsOn());
    EXPECT_TRUE(Shows("Music", "Off"));
    EXPECT_FALSE(Shows("Music", "On"));
    EXPECT_TRUE(MusicMuted());
    EXPECT_TRUE(Switch("Sound")->IsOn()) << "an absent key reads as on";
    EXPECT_TRUE(SoundOn());

    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kCanvas + "MenuScreen/MainDialog/Settings"));
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kCanvas + "SettingsPopup/Panel/Music"));
    // Read back from the store, not from the switch, since the second launch has only the store to
    // go by.
    EXPECT_EQ(engine->GetStore().GetInt(GameManager::MUSIC_KEY, -1), GameManager::AUDIO_STATE_ON);
    EXPECT_FALSE(MusicMuted()) << "the music comes back at once";
    EXPECT_TRUE(Shows("Music", "On"));
    VR_EXPECT_OK(Tap(kCanvas + "SettingsPopup/Panel/Sound"));
    EXPECT_EQ(engine->GetStore().GetInt(GameManager::SOUND_KEY, -1), GameManager::AUDIO_STATE_OFF);
    EXPECT_FALSE(SoundOn());
    EXPECT_TRUE(Shows("Sound", "Off"));
    VR_EXPECT_OK(Tap(kCanvas + "SettingsPopup/Panel/Language"));
    EXPECT_EQ(LanguageLabel(), "Русский");

    // No component pointer is kept across this call: the helpers look their objects up again each
    // time, so the checks below read the second launch.
    Relaunch();
    EXPECT_EQ(engine->GetLocalization().CurrentLanguage(), "ru");
    // The settings popup hasn't been opened in this launch, yet its label must already match the
    // stored language.
    EXPECT_EQ(LanguageLabel(), "Русский");
    EXPECT_TRUE(Switch("Music")->IsOn());
    EXPECT_FALSE(MusicMuted());
    EXPECT_FALSE(Switch("Sound")->IsOn());
    EXPECT_TRUE(Shows("Sound", "Off"));
    EXPECT_FALSE(SoundOn());
}

} // namespace
} // namespace vr
