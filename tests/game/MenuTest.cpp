/*
 * Drives the main scene's menu by tapping objects found by path, then checks dialogs, pack cards,
 * the room list, music and the room requests that come out. Progress is written straight into the
 * store, and what the menu shows is compared with it. Room requests are caught on the event bus
 * and kept in order, so a test can check which pack, index and template a tap asked for. Most
 * waits are tied to the fades: some let a transition finish, while others stop inside it on
 * purpose to check what is tappable halfway.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"
#include "game/ui/LevelButton.h"
#include "game/ui/LevelButtonsPager.h"
#include "game/ui/LevelsPopup.h"
#include "game/ui/MainMenuController.h"
#include "tests/game/GameFixture.h"

namespace vr {
namespace {

const std::string kMenu = "/Main/Canvas/MenuScreen";
const std::string kLevels = "/Main/Canvas/LevelsPopup";

/// The real main scene's menu: its dialogs, pack menus and room list, driven through taps.
struct MenuTest : GameFixture {
    /// Room requests heard on the bus.
    struct Request {
        // A borrowed pointer, unlike the path, which is an owned copy that outlives the event.
        LevelsPack* pack;
        int index;
        std::string path;
    };

    void SetUp() override {
        GameFixture::SetUp();
        // The base SetUp has to run first, because the bus is reached through its engine. Passing
        // this as the owner lets TearDown remove the handler.
        engine->Bus().Subscribe<OnLevelRequestedEvent>(this, [this](const OnLevelRequestedEvent& e) {
            requests.push_back({e.GetLevelsPack(), e.Index(), e.TemplatePath()});
        });
        menu = engine->GetScene().FindObjectOfType<MainMenuController>();
        ASSERT_NE(menu, nullptr);
        RunSeconds(0.6f);
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed while the engine is still there,
        // before the base class tears down.
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    // Looks at the whole chain of parents, so an object that is switched on under an inactive
    // dialog counts as inactive.
    bool Active(const std::string& path) { return Find(path)->ActiveInHierarchy(); }
    float Alpha(const std::string& path) { return Find(path)->GetComponent<eng::CanvasGroup>()->Alpha(); }
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<eng::Text>()->GetText(); }
    bool CanvasOn(const std::string& path) { return Find(path)->GetComponent<eng::Canvas>()->Enabled(); }
    // The button can be visible and still not act, so both conditions are needed.
    bool BackActs() {
        auto* back = Find(kMenu + "/Back")->GetComponent<eng::Button>();
        return back->GetGameObject().ActiveInHierarchy() && back->IsInteractable();
    }
    // Takes the number a player sees, starting at 1, while LevelNumber wants an index starting at
    // 0. Room 4 passes index 3 and finds "Level004".
    LevelButton* Room(int number) {
        return Find(kLevels + "/Panel/Grid/Level" + LevelsPack::LevelNumber(number - 1))
            ->GetComponent<LevelButton>();
    }
    /// Sources of the sound player playing the button tap.
    int TapSounds() {
        AudioManager* audio = AudioManager::Instance();
        int playing = 0;
        // Empty entries in the source list are skipped, and so are sources playing some other
        // clip.
        for (auto& source : audio->Sources())
            playing += source && source->IsPlaying() && source->Clip() == audio->tapSound ? 1 : 0;
        return playing;
    }
    /// Opens the levels dialog and a pack's room list by tapping.
    void OpenRoomList(const std::string& pack) {
        // Expects the main dialog to be in front. Each wait lets the fade finish, so the next tap
        // meets a settled screen.
        VR_EXPECT_OK(Tap(kMenu + "/MainDialog/Play"));
        RunSeconds(0.6f);
        VR_EXPECT_OK(Tap(kMenu + "/LevelsDialog/" + pack + "/Rooms"));
        RunSeconds(0.6f);
    }
    /// Runs until the loader's sequence (a room load or the way back to the menu) is over.
    void Settle() {
        // A failed ASSERT only leaves this helper; the calling test carries on with its next line.
        ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
    }
    /// The clip the music source is playing ("" when it is silent).
    std::string Music() {
        eng::AudioSource* music = AudioManager::Instance()->MusicAudioSource();
        return music && music->IsPlaying() && music->Clip() ? music->Clip()->Name() : "";
    }

    MainMenuController* menu = nullptr;
    // Grows in the order the requests arrive, so a test indexes it by how many requests came
    // before.
    std::vector<Request> requests;
};

TEST_F(MenuTest, DialogsCrossFadeAndTheBackButtonActsOnlyOverASubDialog) {
    EXPECT_EQ(menu->currentDialog, MainMenuController::DIALOG_MAIN);
    EXPECT_FALSE(Active(kMenu + "/Back"));

    struct Case {
        const char* button;
        const char* dialog;
        int id;
    };
    // Both sub-dialogs go through the same steps. Each round ends on the main dialog, which the
    // next round's first tap needs.
    for (const Case& c :
         {Case{"Play", "LevelsDialog", MainMenuController::DIALOG_LEVELS},
          Case{"Achievements", "AchievementsDialog", MainMenuController::DIALOG_ACHIEVEMENTS}}) {
        SCOPED_TRACE(c.dialog);
        const std::string dialog = kMenu + "/" + c.dialog;
        VR_EXPECT_OK(Tap(kMenu + "/MainDialog/" + c.button));
        EXPECT_EQ(menu->currentDialog, c.id);
        // The checkpoints are counted from the tap: at 0.1 s both dialogs are visible, at 0.3 s
        // the main one is gone and back works, and at 0.6 s the sub-dialog is fully opaque.
        RunSeconds(0.1f);
        EXPECT_TRUE(Active(dialog));
        EXPECT_GT(Alpha(dialog), 0.0f);
        EXPECT_LT(Alpha(dialog), 1.0f) << "the sub-dialog fades in";
        EXPECT_TRUE(Active(kMenu + "/MainDialog")) << "the main dialog is still fading out";
        EXPECT_FALSE(BackActs()) << "back waits for the main dialog to go";
        RunSeconds(0.2f);
        EXPECT_FALSE(Active(kMenu + "/MainDialog"));
        EXPECT_TRUE(BackActs());
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(Alpha(dialog), 1.0f);

        // The way back isn't symmetric: the main dialog returns at full alpha in the same step,
        // and only the sub-dialog takes time to fade.
        VR_EXPECT_OK(Tap(kMenu + "/Back"));
        EXPECT_EQ(menu->currentDialog, MainMenuController::DIALOG_MAIN);
        EXPECT_TRUE(Active(kMenu + "/MainDialog"));
        EXPECT_FLOAT_EQ(Alpha(kMenu + "/MainDialog"), 1.0f) << "the main dialog is back at once";
        EXPECT_FALSE(BackActs());
        EXPECT_TRUE(Active(dialog)) << "the sub-dialog fades out";
        RunSeconds(0.25f);
        EXPECT_FALSE(Active(dialog));
    }
}

TEST_F(MenuTest, ReopeningADialogThatIsStillFadingOutKeepsIt) {
    VR_EXPECT_OK(Tap(kMenu + "/MainDialog/Play"));
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kMenu + "/Back"));
    VR_EXPECT_OK(Tap(kMenu + "/MainDialog/Play")); // within the levels dialog's fade-out
    // Long enough for the abandoned fade-out to have finished. If reopening didn't cancel it, its
    // end would switch off the dialog that was just opened.
    RunSeconds(0.6f);
    EXPECT_TRUE(Active(kMenu + "/LevelsDialog"));
    EXPECT_FLOAT_EQ(Alpha(kMenu + "/LevelsDialog"), 1.0f);
    EXPECT_FALSE(Active(kMenu + "/MainDialog"));
    EXPECT_TRUE(BackActs());
}

TEST_F(MenuTest, MainDialogShowsOneCrossPromotionPanelEachTime) {
    for (int round = 0; round < 4; ++round) {
        // Called repeatedly without leaving the dialog, so a panel left on from the round before
        // would raise the count to 2.
        menu->ShowMainSubmenu();
        int shown = 0;
        for (auto& panel : menu->ads)
            shown += panel->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "round " << round;
    }
}

TEST_F(MenuTest, PackMenusShowTheFurthestOpenRoomAndFollowLanguageAndLeaving) {
    const std::string classic = kMenu + "/LevelsDialog/Classic/Progress";
    const std::string holiday = kMenu + "/LevelsDialog/Holiday/Progress";
    VR_EXPECT_OK(Tap(kMenu + "/MainDialog/Play"));
    // Read right after the tap, with no wait, so the text must be filled in as the dialog opens.
    // With no stored progress the pack stands at its first room.
    EXPECT_EQ(TextOf(classic), "Room 1 of 125");
    EXPECT_EQ(TextOf(holiday), "Room 1 of 10");
    RunSeconds(0.6f);
    struct Case {
        int progress;
        const char* classic;
    };
    // Progress counts solved rooms, and the card names the next one, capped at the pack's size: 9
    // gives room 10, while 125 would give 126 and stays at 125, as does 400.
    for (const Case& c :
         {Case{9, "Room 10 of 125"}, Case{125, "Room 125 of 125"}, Case{400, "Room 125 of 125"}}) {
        engine->GetStore().SetInt("Pack.Classic.Progress", c.progress);
        // The store is changed behind the menu's back, so the card is refreshed by this event. It
        // also occupies the levels controller, and the loop waits for that to end before
        // triggering the next one.
        OnLevelLeftEvent::Trigger(); // what leaving a room for the menu tells the pack menus
        EXPECT_EQ(TextOf(classic), c.classic) << c.progress;
        ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
    }
    // Progress is still 400 from the last case.
    EXPECT_FALSE(Find(kMenu + "/LevelsDialog/Holiday/LockBadge")->ActiveSelf())
        << "past the classic room 21 the holiday card shows no lock";
    EXPECT_TRUE(Find(holiday)->ActiveSelf());
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kMenu + "/Back"));
    // Only possible because the main dialog is back at once. The cards must follow the new
    // language although their dialog is on its way out.
    VR_EXPECT_OK(Tap(kMenu + "/MainDialog/Language")); // the levels dialog is still fading out
    EXPECT_EQ(TextOf(classic), "Комната 125 из 125");
    EXPECT_EQ(TextOf(holiday), "Комната 1 из 10");
}

TEST_F(MenuTest, PackPlayRequestsTheFurthestOpenRoomOrShowsWhyThePackIsLocked) {
    // Four solved rooms make room 5 the furthest open one in the classic pack and leave the
    // holiday pack locked, as that needs room 21.
    engine->GetStore().SetInt("Pack.Classic.Progress", 4);
    VR_EXPECT_OK(Tap(kMenu + "/MainDialog/Play"));
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kMenu + "/LevelsDialog/Holiday/Play"));
    // The request is published even for a locked pack. The refusal comes afterwards as a popup, so
    // this entry stays in the list and the classic request below becomes the second.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].pack->Name(), "Holiday");
    EXPECT_EQ(requests[0].index, 0);
    RunSeconds(0.6f);
    EXPECT_TRUE(CanvasOn("/Main/Canvas/ErrorMessagePopup"))
        << "the holiday rooms wait for the classic room 21";
    EXPECT_EQ(TextOf("/Main/Canvas/ErrorMessagePopup/Panel/Message"),
              "Reach room 21 of “Classic vaults” to unlock these rooms.");
    // The refused request must not have started a room load.
    EXPECT_FALSE(CanvasOn("/Main/Canvas/LoadingScreen"));
    VR_EXPECT_OK(Tap("/Main/Canvas/ErrorMessagePopup/Panel/Close"));
    RunSeconds(0.6f);

    // The locked card says so: a lock badge and the requirement in place of the progress.
    const std::string holiday = kMenu + "/LevelsDialog/Holiday/";
    EXPECT_TRUE(Find(holiday + "LockBadge")->ActiveSelf());
    EXPECT_TRUE(Find(holiday + "Requirement")->ActiveSelf());
    EXPECT_FALSE(Find(holiday + "Progress")->ActiveSelf());
    EXPECT_EQ(TextOf(holiday + "Requirement"), "Reach room 21 of “Classic vaults” to unlock these rooms.");

    VR_EXPECT_OK(Tap(kMenu + "/LevelsDialog/Classic/Play"));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].pack->Name(), "Classic");
    // The index starts at 0 and equals the stored progress, so index 4 is room 5 and its file
    // carries 005.
    EXPECT_EQ(requests[1].index, 4);
    EXPECT_EQ(requests[1].path, "rooms/room005/room005.json");
}

TEST_F(MenuTest, RoomListLocksAndOpensRoomsByProgress) {
    auto* popup = engine->GetScene().FindObjectOfType<LevelsPopup>();
    // The buttons are fixed objects in the scene, shared by the packs, and there are more of them
    // than either pack has rooms.
    ASSERT_EQ(popup->Buttons().size(), size_t(LevelsPopup::BUTTONS_COUNT));
    EXPECT_EQ(TextOf(kLevels + "/Panel/Grid/Level001/Label"), "001");
    EXPECT_EQ(TextOf(kLevels + "/Panel/Grid/Level129/Label"), "129");

    // Here rooms is the pack's size, and open is how many rooms can be entered: progress + 1,
    // capped at the size. Progress 57 opens 58 rooms, but a finished holiday pack stays at 10 and
    // not 11.
    struct Case {
        const char* pack;
        int progress;
        int rooms;
        int open;
    };
    for (const Case& c :
         {Case{"Classic", 0, 125, 1}, Case{"Classic", 57, 125, 58}, Case{"Holiday", 10, 10, 10}}) {
        SCOPED_TRACE(std::string(c.pack) + " " + std::to_string(c.progress));
        engine->GetStore().SetInt(std::string("Pack.") + c.pack + ".Progress", c.progress);
        OpenRoomList(c.pack);
        ASSERT_TRUE(CanvasOn(kLevels));
        EXPECT_EQ(TextOf(kLevels + "/Panel/PackName"),
                  c.pack == std::string("Classic") ? "Classic vaults" : "Holiday vaults");
        // Goes past the pack's last room on purpose: for the holiday pack, buttons 11 and up must
        // be switched off, also after the larger classic list has used them.
        for (int number = 1; number <= LevelsPopup::BUTTONS_COUNT; ++number) {
            LevelButton* room = Room(number);
            const bool exists = number <= c.rooms;
            ASSERT_EQ(room->GetGameObject().ActiveSelf(), exists) << number;
            // A switched-off button has no room behind it, so its label, lock and marks aren't
            // checked.
            if (!exists) continue;
            const bool open = number <= c.open;
            EXPECT_EQ(room->Opened(), open) << number;
            EXPECT_EQ(Find(kLevels + "/Panel/Grid/Level" + LevelsPack::LevelNumber(number - 1) + "/Label")
                          ->GetComponent<eng::Text>()
                          ->Enabled(),
                      open)
                << number;
            EXPECT_EQ(Find(kLevels + "/Panel/Grid/Level" + LevelsPack::LevelNumber(number - 1) + "/Lock")
                          ->GetComponent<eng::Image>()
                          ->Enabled(),
                      !open)
                << number;
            // Solved rooms are ticked; the room play continues with is highlighted.
            const std::string button = kLevels + "/Panel/Grid/Level" + LevelsPack::LevelNumber(number - 1);
            // With the holiday pack finished, room 10 is both solved and current, since there is
            // no room 11 to move the highlight to.
            EXPECT_EQ(Find(button + "/Solved")->GetComponent<eng::Image>()->Enabled(), number <= c.progress)
                << number;
            EXPECT_EQ(Find(button + "/Current")->GetComponent<eng::Image>()->Enabled(), number == c.open)
                << number;
        }
        VR_EXPECT_OK(Tap(kLevels + "/Panel/Close"));
        RunSeconds(0.6f);
        // Returns to the main dialog, where the next OpenRoomList starts.
        VR_EXPECT_OK(Tap(kMenu + "/Back"));
        RunSeconds(0.3f);
    }
}

TEST_F(MenuTest, ALockedRoomIgnoresTapsAndAnOpenOneIsRequestedAndClosesTheList) {
    // Two solved rooms open rooms 1 to 3, which makes room 4 the first locked one.
    engine->GetStore().SetInt("Pack.Classic.Progress", 2);
    OpenRoomList("Classic");
    // The taps that opened the list make sounds too. They must have died away, or the silence
    // check below would prove nothing.
    ASSERT_EQ(TapSounds(), 0);
    VR_EXPECT_OK(Tap(kLevels + "/Panel/Grid/Level004"));
    EXPECT_EQ(TapSounds(), 0) << "a locked room is silent";
    RunSeconds(0.6f);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(CanvasOn(kLevels)) << "a locked room keeps the list open";

    // A room that is already solved can be played again; its index is 1, not the furthest open
    // one.
    VR_EXPECT_OK(Tap(kLevels + "/Panel/Grid/Level002"));
    EXPECT_GT(TapSounds(), 0);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].pack->Name(), "Classic");
    EXPECT_EQ(requests[0].index, 1);
    EXPECT_EQ(requests[0].path, "rooms/room002/room002.json");
    // Taps are cut off as soon as a room is chosen, while the canvas stays on until the fade ends.
    // This keeps a second tap on the closing list from asking for another room.
    EXPECT_FALSE(Find(kLevels)->GetComponent<eng::GraphicRaycaster>()->Enabled());
    RunSeconds(0.6f);
    EXPECT_FALSE(CanvasOn(kLevels));
}

TEST_F(MenuTest, TheListOpensOnThePageOfTheFurthestRoomAndTurnsPagesWithItsArrows) {
    // Forty solved rooms make room 41 the furthest open one, and the list has to open on its page,
    // not on the first.
    engine->GetStore().SetInt("Pack.Classic.Progress", 40);
    OpenRoomList("Classic");
    auto* pager = Find(kLevels + "/Panel/Grid")->GetComponent<LevelButtonsPager>();
    const std::string page = kLevels + "/Panel/Page";
    EXPECT_EQ(pager->PageCount(), 5);
    EXPECT_EQ(TextOf(page), "2 / 5") << "room 41 is on the second page";
    auto shown = [&](int number) {
        // Rooms on other pages stay active and are only hidden through their canvas group, so the
        // active flag wouldn't tell the pages apart. A room counts as shown when it is fully
        // opaque and takes taps.
        auto* group = Room(number)->GetGameObject().GetComponent<eng::CanvasGroup>();
        return group->Alpha() == 1.0f && group->BlocksRaycasts();
    };
    EXPECT_TRUE(shown(41));
    EXPECT_FALSE(shown(1));

    VR_EXPECT_OK(Tap(kLevels + "/Panel/Previous"));
    RunSeconds(0.3f);
    EXPECT_EQ(TextOf(page), "1 / 5");
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(41));
    // Four taps lead from page 1 to page 5. The other two must change nothing, and they still
    // count as successful taps.
    for (int turn = 0; turn < 6; ++turn) {
        VR_EXPECT_OK(Tap(kLevels + "/Panel/Next"));
        RunSeconds(0.3f);
    }
    EXPECT_EQ(TextOf(page), "5 / 5") << "the last page stays";
    EXPECT_TRUE(shown(125));
    EXPECT_FALSE(Find(kLevels + "/Panel/Next")->GetComponent<eng::Button>()->IsInteractable());

    VR_EXPECT_OK(Tap(kLevels + "/Panel/Close"));
    RunSeconds(0.6f);
    // The same list is opened again after being left on page 5, so its page and arrows must be
    // worked out afresh for the smaller pack.
    VR_EXPECT_OK(Tap(kMenu + "/LevelsDialog/Holiday/Rooms"));
    RunSeconds(0.6f);
    EXPECT_FALSE(Active(kLevels + "/Panel/Next")) << "ten rooms fit on one page";
    EXPECT_FALSE(Active(kLevels + "/Panel/Previous"));
    EXPECT_FALSE(Active(page));
}

TEST_F(MenuTest, ThePackPopupContinuesThePacksFurthestRoom) {
    // The shared pointer is held for the whole test, as the event and the recorded request carry
    // only the raw pointer.
    auto pack = engine->GetResources().Load<LevelsPack>("packs/classic.json");
    engine->GetStore().SetInt("Pack.Classic.Progress", 6);
    OnLevelsPackPopupRequestedEvent::Trigger(pack.get());
    RunSeconds(0.6f);
    ASSERT_TRUE(CanvasOn("/Main/Canvas/LevelsPackPopup"));
    EXPECT_EQ(TextOf("/Main/Canvas/LevelsPackPopup/Panel/PackName"), "Classic vaults");
    VR_EXPECT_OK(Tap("/Main/Canvas/LevelsPackPopup/Panel/Continue"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].pack, pack.get());
    // Six solved rooms, so play goes on with index 6, the seventh room.
    EXPECT_EQ(requests[0].index, 6);
    RunSeconds(0.6f);
    EXPECT_FALSE(CanvasOn("/Main/Canvas/LevelsPackPopup"));
}

// The menu's music plays from the start, the room's own in a room, and the menu's again back in the menu.
TEST_F(MenuTest, MusicPlaysFromTheStartInARoomAndBackInTheMenu) {
    EXPECT_EQ(Music(), "sounds/music_menu.wav");
    VR_EXPECT_OK(Tap(kMenu + "/MainDialog/Play"));
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kMenu + "/LevelsDialog/Classic/Play"));
    // The music is compared once the load sequence is over, as the clip changes somewhere along
    // the way.
    Settle();
    EXPECT_EQ(Music(), "sounds/music_room.wav");
    OnLevelLeftEvent::Trigger();
    Settle();
    EXPECT_EQ(Music(), "sounds/music_menu.wav");
}

// Back in the menu, the loading screen's fade-out lets the first tap through to the menu below it.
TEST_F(MenuTest, TheFirstTapBackInTheMenuCounts) {
    // Tapped only once: the levels dialog is still open after each visit to a room, so the loop
    // goes straight to the pack's play button.
    VR_EXPECT_OK(Tap(kMenu + "/MainDialog/Play"));
    RunSeconds(0.6f);
    // The delay is counted from the moment the loader is no longer busy, so both taps come while
    // the loading screen is still fading.
    for (float delay : {0.1f, 0.3f}) {
        SCOPED_TRACE(delay);
        VR_EXPECT_OK(Tap(kMenu + "/LevelsDialog/Classic/Play"));
        Settle();
        OnLevelLeftEvent::Trigger();
        Settle();
        RunSeconds(delay);
        // Drops the request that opened the room above, so the count below belongs to this tap
        // alone.
        requests.clear();
        VR_EXPECT_OK(Tap(kMenu + "/LevelsDialog/Classic/Play"));
        EXPECT_EQ(requests.size(), 1u);
        // The tap under test really starts a room, so the round leaves it again and lets the fade
        // finish before the next delay is tried.
        Settle();
        OnLevelLeftEvent::Trigger();
        Settle();
        RunSeconds(0.6f);
    }
}

} // namespace
} // namespace vr
