/*
 * Tests advertising in three layers: the local network driven by pumped time, the listener that
 * carries its callbacks over to the main loop, and the game's front end in the main scene. In the
 * scene tests, room loads and video requests enter as events, the controller counts them and asks
 * the network for an ad, and the overlay presents it until a script command or its countdown ends
 * it. Loading takes time, so a test that needs a full-screen ad calls WaitForAds first, and again
 * after one has been shown.
 */
#include "engine/audio/AudioSource.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/MainThreadAdListener.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/services/AdsController.h"
#include "game/services/AdsIcon.h"
#include "game/services/AdsOverlay.h"
#include "game/services/AdsStateChangedHandler.h"
#include "game/services/GDPRPopup.h"
#include "game/services/ServicesEvents.h"
#include "game/services/ServicesSettings.h"
#include "game/services/VideoWaitLook.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"
#include "tests/game/GameFixture.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vr {
namespace {

using eng::AdKind;

/// The network on its own: a load takes the load delay of pumped time, callbacks come from its thread.
class LocalAdNetworkTest : public ::testing::Test {
protected:
    // Callbacks arrive on the network's thread while the test reads, so both lists are guarded by
    // the mutex. They grow together: entry i of one belongs to entry i of the other.
    struct Recorder : eng::AdListener {
        void OnAdEvent(const eng::AdEvent& e) override {
            std::lock_guard lock(mutex);
            events.push_back(e);
            threads.push_back(std::this_thread::get_id());
        }
        std::mutex mutex;
        std::vector<eng::AdEvent> events;
        std::vector<std::thread::id> threads;
    };

    // The timings below follow from these two delays: a load begun at 0 is ready at 2, and one
    // that fails at 2 is tried again at 7 and ready at 9. The listener is set before Initialize,
    // so the first callbacks are recorded too.
    LocalAdNetworkTest() {
        eng::LocalAdSettings s;
        s.loadDelay = 2;
        s.retryDelay = 5;
        network = std::make_unique<eng::LocalAdNetwork>(s);
        network->SetListener(&recorder);
        network->SetPresenterAttached(true);
    }
    /// Advances the network's time and waits until every callback due by then has been sent.
    void Pump(double now) {
        // The time is absolute, not a step, so pumping the same value twice only collects what is
        // still on its way. The wait gives up after 5000 sleeps of a millisecond, at least 5 s, so
        // a stuck network ends in a failed expectation and not in a hang.
        network->Pump(now);
        for (int i = 0; i < 5000 && !network->Idle(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    size_t Received() {
        std::lock_guard lock(recorder.mutex);
        return recorder.events.size();
    }

    // Members are destroyed in reverse order, so being declared first keeps the recorder alive for
    // a callback sent while the network shuts down.
    Recorder recorder; // outlives the network
    std::unique_ptr<eng::LocalAdNetwork> network;
    // The length matters: the test of bad keys takes one character away, or replaces the last one.
    const std::string key = std::string(48, 'a'); // a well-formed key the service never issued
};

TEST_F(LocalAdNetworkTest, LoadsTakeTheDelayAndCallBackFromItsOwnThread) {
    network->Initialize(key, AdKind::ALL, true);
    EXPECT_TRUE(network->IsInitialized(AdKind::ALL));
    // Just short of the 2 s delay, then exactly on it, which pins the moment of loading from both
    // sides.
    Pump(1.9);
    EXPECT_EQ(Received(), 0u) << "nothing is loaded before the delay";
    EXPECT_FALSE(network->IsLoaded(AdKind::INTERSTITIAL));
    Pump(2.0);
    ASSERT_EQ(Received(), 2u) << "interstitial and rewarded video; the banner sends nothing";
    // Read without the lock, relying on Pump having waited until the network was idle.
    for (auto id : recorder.threads)
        EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_TRUE(network->IsLoaded(AdKind::ALL));
    EXPECT_TRUE(network->CanShow(AdKind::REWARDED_VIDEO));
    EXPECT_FALSE(network->BannerVisible()) << "the banner waits for a show";
    EXPECT_TRUE(network->Show(AdKind::BANNER_BOTTOM));
    EXPECT_TRUE(network->BannerVisible());

    // The refused interstitial below is part of the expected sequence: it sends ShowFailed between
    // the video's Shown and its end.
    ASSERT_TRUE(network->Show(AdKind::REWARDED_VIDEO));
    EXPECT_FALSE(network->CanShow(AdKind::INTERSTITIAL)) << "one full-screen ad at a time";
    EXPECT_FALSE(network->Show(AdKind::INTERSTITIAL));
    // True means the video was watched to its end, which adds Finished before Closed and sets the
    // flag on the last event.
    network->ClosePresented(true);
    // Time stays at 2.0; this call just waits for the callbacks of the show and the close.
    Pump(2.0);
    std::lock_guard lock(recorder.mutex);
    std::vector<eng::AdEventType> types;
    // The first two events are the loads already counted above.
    for (size_t i = 2; i < recorder.events.size(); ++i)
        types.push_back(recorder.events[i].type);
    EXPECT_EQ(types, (std::vector<eng::AdEventType>{eng::AdEventType::Shown, eng::AdEventType::ShowFailed,
                                                    eng::AdEventType::Finished, eng::AdEventType::Closed}));
    EXPECT_TRUE(recorder.events.back().finished);
}

TEST_F(LocalAdNetworkTest, RefusesABadKeyAndDestroyedKindsStayGone) {
    const std::string almost(47, 'a');
    // The last key is 48 characters long again, so it is refused for its letter and not for its
    // length.
    for (const std::string& bad : {almost.substr(0, 0), almost, almost + "g"}) {
        network->Initialize(bad, AdKind::ALL, true);
        EXPECT_FALSE(network->IsInitialized(AdKind::INTERSTITIAL)) << "'" << bad << "'";
    }
    // The refusals leave the network usable: a good key still initializes it, here with consent
    // denied.
    network->Initialize(key, AdKind::ALL, false);
    EXPECT_FALSE(network->HasConsent());
    Pump(2.0);
    // A banner on screen gives Destroy something visible to take down.
    network->Show(AdKind::BANNER_BOTTOM);
    network->Destroy(AdKind::ALL);
    // Far beyond both the load and the retry delay, so a load that survived Destroy would have
    // finished by now.
    Pump(60);
    for (int kind : {AdKind::INTERSTITIAL, AdKind::BANNER_BOTTOM, AdKind::REWARDED_VIDEO}) {
        EXPECT_FALSE(network->IsInitialized(kind)) << kind;
        EXPECT_FALSE(network->IsLoaded(kind)) << kind;
        EXPECT_FALSE(network->Show(kind)) << kind;
    }
    EXPECT_FALSE(network->BannerVisible());
}

TEST_F(LocalAdNetworkTest, EmptyFillFailsAndRetriesAfterTheRetryDelay) {
    // With a fill of 0 loads come back empty; a fill of 1 further down lets them succeed.
    network->SetFill(0);
    network->Initialize(key, AdKind::REWARDED_VIDEO, true);
    Pump(2.0);
    ASSERT_EQ(Received(), 1u);
    EXPECT_EQ(recorder.events[0].type, eng::AdEventType::FailedToLoad);
    network->SetFill(1);
    // The load failed at 2.0, so the next try starts at 7.0 and ends at 9.0. At 6.9 it has not
    // even begun, and the fill is already restored for it.
    Pump(6.9);
    EXPECT_FALSE(network->IsLoaded(AdKind::REWARDED_VIDEO)) << "retry after 5 s, then a 2 s load";
    Pump(9.0);
    EXPECT_TRUE(network->IsLoaded(AdKind::REWARDED_VIDEO));
}

TEST(MainThreadAdListenerTest, EventsWaitForTheMainLoopAndDieWithTheListener) {
    eng::MainThreadQueue queue;
    std::vector<eng::AdEventType> seen;
    auto listener = std::make_unique<eng::MainThreadAdListener>(
        queue, [&seen](const eng::AdEvent& e) { seen.push_back(e.type); });
    // The event comes from another thread, as the network would send it. The join makes sure it is
    // queued before the list is checked, so an empty list means it is waiting and not late.
    std::thread([&] {
        eng::AdEvent e;
        e.type = eng::AdEventType::Loaded;
        listener->OnAdEvent(e);
    }).join();
    EXPECT_TRUE(seen.empty());
    queue.RunPending();
    EXPECT_EQ(seen, std::vector<eng::AdEventType>{eng::AdEventType::Loaded});
    // Queued while the listener lives, run after it is gone: what waits in the queue must notice
    // that and not call the handler.
    listener->OnAdEvent(eng::AdEvent{});
    listener.reset();
    queue.RunPending();
    EXPECT_EQ(seen.size(), 1u) << "an event queued for a gone listener is dropped";
}

/// The main scene with the consent decision already stored, the ads started as a player's run starts
/// them, and the small test pack for room loads.
class AdsTest : public GameFixture {
protected:
    // Has to be in the store before the scene exists, since the ads read the decision on their
    // first frame. The value 1 reaches the network as consent given.
    void BeforeScene(eng::Store& store) override { store.SetInt("GDPR.State", 1); }
    void SetUp() override {
        GameFixture::SetUp();
        ads = AdsController::Instance();
        ASSERT_NE(ads, nullptr);
        // Must be set before the first frame, or a headless run leaves the ads unstarted.
        ads->startWhenHeadless = true;
        // The tests steer fill, delays and loaded state, which needs the local network itself and
        // not just its interface.
        network = dynamic_cast<eng::LocalAdNetwork*>(ads->Network());
        ASSERT_NE(network, nullptr);
        overlay = engine->GetScene().FindObjectOfType<AdsOverlay>();
        ASSERT_NE(overlay, nullptr);
        // Short ads and loads keep the runs quick; their lengths change nothing else.
        overlay->interstitialSeconds = 3;
        overlay->rewardedSeconds = 2;
        // Set before the ads start, so the very first loads already use it.
        network->SetLoadDelay(0.5);
        pack = engine->GetResources().Load<LevelsPack>("packs/test_shell.json");
        ASSERT_TRUE(pack);
        // AdsStartTest skips this frame so that it can attach listeners or change the settings
        // first.
        if (startAtOnce) RunFrames(1); // the frame that asks for the consent decision
    }
    void TearDown() override {
        // The pack came from the engine's resources, so it is released before the base fixture
        // takes the engine down.
        pack.reset();
        GameFixture::TearDown();
    }
    // Waits for the two full-screen kinds and leaves the banner out. Returns false when RunUntil
    // gives up, so callers assert on it.
    bool WaitForAds() {
        return RunUntil([this] {
            return network->IsLoaded(AdKind::INTERSTITIAL) && network->IsLoaded(AdKind::REWARDED_VIDEO);
        });
    }
    /// Requests a room of the test pack (the first two take turns) and runs until it is on screen.
    void LoadRoom(int index) {
        OnLevelRequestedEvent::Trigger(pack.get(), index, pack->GetLevelPathByIndex(index));
        // A fatal failure here leaves just this helper; the calling test goes on to its next line.
        ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
    }
    float MusicVolume() { return GameManager::Instance()->musicAudioSource->Volume(); }

    bool startAtOnce = true;
    AdsController* ads = nullptr;
    eng::LocalAdNetwork* network = nullptr;
    AdsOverlay* overlay = nullptr;
    std::shared_ptr<LevelsPack> pack;
};

/// The ads front end before its first frame, to hear what it says at start.
struct AdsStartTest : AdsTest {
    // The constructor runs before SetUp, so the flag is already down when SetUp looks at it.
    AdsStartTest() { startAtOnce = false; }
};

TEST_F(AdsStartTest, StartsWithTheStoredConsentAndTellsButtonsWhenAVideoIsReady) {
    eng::GameObject* button = engine->GetScene().CreateObject("HintButton");
    auto* handler = button->AddComponent<AdsStateChangedHandler>();
    std::vector<bool> states;
    // Both listeners are in place before the first frame, because the not-ready notice at the
    // start is sent during it.
    handler->_onRewardedAdReady.AddListener(std::function<void()>([&] { states.push_back(true); }));
    handler->_onRewardedAdNotReady.AddListener(std::function<void()>([&] { states.push_back(false); }));

    RunFrames(1);
    EXPECT_EQ(states, std::vector<bool>{false}) << "buttons start in the not-ready state";
    EXPECT_TRUE(network->IsInitialized(AdKind::ALL));
    EXPECT_TRUE(network->HasConsent());
    EXPECT_FALSE(network->IsTesting());
    EXPECT_TRUE(network->LocationCheckDisabled());
    EXPECT_EQ(network->AppKey(), ServicesSettings::Load().adsAppKey);
    ASSERT_TRUE(WaitForAds());
    // The network being loaded is not enough: its callback still has to cross to the main loop
    // before the button hears of it.
    ASSERT_TRUE(RunUntil([&] { return !states.empty() && states.back(); }));
    EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(AdsStartTest, AHeadlessRunAsksNoOneUntilTheAdsAreStarted) {
    // Undone before any frame has run. A full second then passes without a start, and the script
    // command starts the ads regardless of the flag.
    ads->startWhenHeadless = false;
    RunSeconds(1);
    EXPECT_FALSE(network->IsInitialized(AdKind::ALL));
    VR_EXPECT_OK(Play("start ads"));
    EXPECT_TRUE(network->IsInitialized(AdKind::ALL));
}

// The counter goes 1, 2, 3 without an ad; the fourth load shows one and sets it back to 0. The
// second round proves that the count really restarts and that a new ad is loaded after the first.
TEST_F(AdsTest, EveryFourthRoomLoadShowsAnInterstitialThatSilencesTheMusic) {
    ASSERT_TRUE(WaitForAds());
    for (int round = 0; round < 2; ++round) {
        for (int load = 1; load <= 3; ++load) {
            LoadRoom(load % 2);
            EXPECT_FALSE(overlay->Showing()) << "round " << round << " load " << load;
            EXPECT_EQ(ads->AdLevelsCounter(), load);
        }
        LoadRoom(0);
        ASSERT_EQ(overlay->Showing(), eng::AdFamily::Interstitial) << "round " << round;
        EXPECT_EQ(ads->AdLevelsCounter(), 0);
        // The overlay is up at once, but the shown notice that mutes the music arrives by
        // callback, so the volume is read after waiting for it.
        ASSERT_TRUE(RunUntil([&] { return ads->FullscreenAdShown(); }));
        EXPECT_EQ(MusicVolume(), 0.0f);
        VR_EXPECT_OK(Play("watch ad"));
        EXPECT_EQ(MusicVolume(), 1.0f);
        EXPECT_FALSE(overlay->Showing());
        // The ad just shown is used up; the next round needs a fresh one.
        ASSERT_TRUE(WaitForAds());
    }
}

TEST_F(AdsTest, MissingAdsNeverBlockAndTheNextLoadTriesAgain) {
    // Set before the first loads can finish, so none of them brings an ad.
    network->SetFill(0);
    network->SetRetryDelay(3);
    bool rewarded = false;
    // Loads the rooms 1, 0, 1, 0. The last index is 0, which the script calls "test:1", as it
    // numbers rooms from one.
    for (int load = 1; load <= 4; ++load)
        LoadRoom(load % 2);
    VR_EXPECT_OK(Play("expect room test:1"));
    EXPECT_FALSE(overlay->Showing());
    EXPECT_EQ(ads->AdLevelsCounter(), 4) << "the count keeps growing while no interstitial is ready";
    OnRewardedAdsRequestedEvent::Trigger([&] { rewarded = true; });
    RunFrames(2);
    EXPECT_FALSE(overlay->Showing());
    // With no ad on screen the command has nothing to watch and must report a failure.
    EXPECT_NE(Play("watch ad").status, ScriptRunner::Status::Ok);

    network->SetFill(1);
    ASSERT_TRUE(WaitForAds());
    // The counter stands at 4 and goes past it, so the rule has to be "four or more"; a test for
    // exactly four would miss this load.
    LoadRoom(1);
    EXPECT_EQ(overlay->Showing(), eng::AdFamily::Interstitial) << "the fifth load tries again";
    VR_EXPECT_OK(Play("close ad"));
    ASSERT_TRUE(WaitForAds());
    // A separate flag for the second request shows whose reward is paid: the first request must
    // not be kept and served by this later video.
    bool second = false;
    OnRewardedAdsRequestedEvent::Trigger([&] { second = true; });
    VR_EXPECT_OK(Play("watch ad"));
    EXPECT_TRUE(second);
    EXPECT_FALSE(rewarded) << "a request that found no video never gets its reward";
}

TEST_F(AdsTest, SkipPaidWithAVideoLoadsTheNextRoomOnlyWhenWatchedToTheEnd) {
    ASSERT_TRUE(WaitForAds());
    // Two counted loads give the counter a value other than 0, so its restart can be seen.
    LoadRoom(0);
    LoadRoom(0);
    ASSERT_EQ(ads->AdLevelsCounter(), 2);
    auto skip = [] { OnLevelSkipRequestedEvent::Trigger(); };

    OnRewardedAdsRequestedEvent::Trigger(skip);
    RunFrames(1);
    // When nothing is showing, the fallback to Banner makes the comparison fail with a readable
    // value.
    ASSERT_EQ(overlay->Showing().value_or(eng::AdFamily::Banner), eng::AdFamily::RewardedVideo);
    RunSeconds(1); // half way through
    VR_EXPECT_OK(Play("close ad"));
    // Longer than what was left of the 2 s video, so a reward that came late would be noticed.
    RunSeconds(2);
    VR_EXPECT_OK(Play("expect room test:1"));
    EXPECT_FALSE(LevelsController::Instance()->IsBusy()) << "a video closed early gives nothing";
    EXPECT_EQ(ads->AdLevelsCounter(), 0) << "the count restarts anyway";

    ASSERT_TRUE(WaitForAds());
    OnRewardedAdsRequestedEvent::Trigger(skip);
    // Watched to the end, the request runs its callback, which asks for the skip. The counter is
    // read before that room load is finished and counted.
    VR_EXPECT_OK(Play("watch ad"));
    EXPECT_EQ(ads->AdLevelsCounter(), 0);
    ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
    // The skip moves from "test:1" to "test:2" and stores one finished room.
    VR_EXPECT_OK(Play("expect room test:2"));
    EXPECT_EQ(engine->GetStore().GetInt("Pack.Test.Progress"), 1);
    EXPECT_EQ(ads->AdLevelsCounter(), 1) << "the skip's own load counts from the reset";
}

TEST_F(AdsTest, ARewardThatThrowsIsDroppedAndTheNextRequestWorks) {
    ASSERT_TRUE(WaitForAds());
    OnRewardedAdsRequestedEvent::Trigger([] { throw std::runtime_error("requester broke"); });
    // The reward runs during this command, so its success means that the exception did not escape
    // into the frame loop. The second request below shows that the failed one was cleared and does
    // not block the next.
    VR_EXPECT_OK(Play("watch ad"));
    ASSERT_TRUE(WaitForAds());
    bool rewarded = false;
    OnRewardedAdsRequestedEvent::Trigger([&] { rewarded = true; });
    VR_EXPECT_OK(Play("watch ad"));
    EXPECT_TRUE(rewarded);
}

TEST_F(AdsTest, TheBannerLeavesDuringEveryTransitionAndOpensTheCrossPromotion) {
    ASSERT_TRUE(RunUntil([&] { return network->IsLoaded(AdKind::BANNER_BOTTOM); }));
    // A loaded banner alone does not appear; the frame gives it the chance to do so wrongly.
    RunFrames(1);
    EXPECT_FALSE(overlay->BannerShown()) << "the banner comes with the first finished transition";
    LoadRoom(0);
    RunFrames(1);
    EXPECT_TRUE(overlay->BannerShown());

    OnLevelLeftEvent::Trigger();
    // Checked while the transition is still running, before the wait for its end.
    RunFrames(2);
    EXPECT_FALSE(overlay->BannerShown()) << "hidden while the loading screen is up";
    ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
    RunFrames(1);
    VR_EXPECT_OK(Play("expect menu"));
    EXPECT_TRUE(overlay->BannerShown());
    // LoadRoom counted 1, and going back to the menu must leave it there.
    EXPECT_EQ(ads->AdLevelsCounter(), 1) << "the menu is no room load";

    RunSeconds(0.6f); // the loading screen takes taps until it has faded out
    auto* icon = overlay->GetGameObject().GetComponentInChildren<AdsIcon>();
    ASSERT_NE(icon, nullptr);
    VR_EXPECT_OK(Tap(icon->GetGameObject().Path()));
    // The store link is put together from the icon's own fields. %3D is an encoded equals sign, so
    // the whole "utm_source=..." stays one referrer value.
    EXPECT_EQ(engine->GetPlatform().LastOpenedUrl(),
              "market://details?id=" + icon->bundleId + "&referrer=utm_source%3D" + icon->utmSource);
}

// The hint button and both skip buttons are paid with a rewarded video: while none is ready they are dimmed
// and say that one is loading; once one has loaded they come alive, and showing it makes them wait for the
// next.
TEST_F(AdsStartTest, ButtonsPaidWithAVideoWaitForOneAndComeAliveWhenItLoads) {
    const std::string buttons[] = {"/Main/Canvas/InventoryScreen/TopBar/Hint",
                                   "/Main/Canvas/PausePopup/Panel/Skip", "/Main/Canvas/HelpPopup/Panel/Skip"};
    // Checks all three buttons against one state. For the pause popup it also asks that exactly
    // one of the two captions is active: Waiting or Label, never both.
    auto looks = [&](bool waiting) {
        for (const std::string& path : buttons) {
            SCOPED_TRACE(path);
            eng::GameObject* button = Find(path);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetComponent<VideoWaitLook>()->Waiting(), waiting);
            EXPECT_EQ(button->GetComponent<eng::CanvasGroup>()->Alpha() < 1, waiting)
                << "dimmed while waiting";
        }
        VR_EXPECT_OK(Play(std::string(waiting ? "expect active " : "expect inactive ") +
                          "/Main/Canvas/PausePopup/Panel/Skip/Waiting"));
        VR_EXPECT_OK(Play(std::string(waiting ? "expect inactive " : "expect active ") +
                          "/Main/Canvas/PausePopup/Panel/Skip/Label"));
    };
    // No frame has run and no ad has been requested yet, so waiting must be the buttons' initial
    // look.
    looks(true);
    const std::string label = "/Main/Canvas/HelpPopup/Panel/Skip/Waiting";
    VR_EXPECT_OK(Play("expect text " + label + " \"Loading video…\""));
    // The caption has to change with the language right away, without the popup being opened
    // again.
    engine->GetLocalization().SetLanguage("ru");
    VR_EXPECT_OK(Play("expect text " + label + " \"Загрузка видео…\""));

    RunFrames(1); // the ads start
    looks(true);
    ASSERT_TRUE(WaitForAds());
    // One frame more, so that the ready notice reaches the buttons after the network has loaded.
    RunFrames(1);
    looks(false);
    // The reward is empty because just the showing counts: it uses the video up, and the buttons
    // wait again while it plays.
    OnRewardedAdsRequestedEvent::Trigger([] {});
    ASSERT_TRUE(RunUntil([&] { return ads->FullscreenAdShown(); }));
    looks(true);
    VR_EXPECT_OK(Play("watch ad"));
    ASSERT_TRUE(WaitForAds());
    RunFrames(1);
    looks(false);
}

// A tap on a button that waits for a video is seen: the button gives a small shake.
TEST_F(AdsTest, ATapOnAWaitingButtonShakesIt) {
    // Keeps the video from ever loading, so the button stays in its waiting state for the tap.
    network->SetFill(0);
    LoadRoom(0);
    const std::string hint = "/Main/Canvas/InventoryScreen/TopBar/Hint";
    ASSERT_TRUE(Find(hint)->GetComponent<VideoWaitLook>()->Waiting());
    VR_EXPECT_OK(Tap(hint));
    RunFrames(2);
    // The shake shows as growth within two frames. Half a second later the scale must be back at
    // exactly 1, or repeated taps could add up.
    EXPECT_GT(Find(hint)->GetTransform().LocalScale().x, 1.0f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Find(hint)->GetTransform().LocalScale().x, 1.0f);
}

// An interstitial between rooms closes by itself when its countdown ends, with its close button over the
// room's hint button: a touch begun on the ad, or a tap on that spot in the moment after it closed, reaches
// nothing; a tap once that moment is over reaches the hint button.
TEST_F(AdsTest, NothingFallsThroughAClosingAd) {
    // A tap on the hint button can end in either event, so both are counted. The owner passed to
    // Subscribe is what the last line uses to remove them.
    int hintTaps = 0;
    engine->Bus().Subscribe<OnRewardedAdsRequestedEvent>(this, [&](const auto&) { ++hintTaps; });
    engine->Bus().Subscribe<OnNoHelpFoundEvent>(this, [&](const auto&) { ++hintTaps; });
    ASSERT_TRUE(WaitForAds());
    // Four loads bring the counter to its limit, so the last one opens the interstitial.
    for (int load = 0; load < 4; ++load)
        LoadRoom(0);
    ASSERT_EQ(overlay->Showing(), eng::AdFamily::Interstitial);
    eng::Vec2 closeSpot;
    std::string error;
    // Taken while the ad is up, because the spot is needed after the button has gone.
    ASSERT_TRUE(runner->ScreenPoint(overlay->CloseButton()->Path(), closeSpot, error)) << error;
    // Press and release each get a frame of their own, so the input system sees two separate
    // steps.
    auto press = [&] {
        engine->GetInput().InjectPointerDown(closeSpot);
        RunFrames(1);
    };
    auto release = [&] {
        engine->GetInput().InjectPointerUp();
        RunFrames(1);
    };

    overlay->RunOut(); // the countdown ends: the ad closes by itself
    ASSERT_TRUE(RunUntil([&] { return !overlay->Showing(); }));
    // 0.1 s is still inside the moment that swallows taps; the further 0.5 s below leads out of
    // it.
    RunSeconds(0.1f);
    press();
    release();
    EXPECT_EQ(hintTaps, 0) << "a tap just after the countdown meant the close button";
    RunSeconds(0.5f);
    press();
    release();
    EXPECT_EQ(hintTaps, 1) << "once the ad has gone the spot is the hint button's again";

    ASSERT_TRUE(WaitForAds());
    OnRewardedAdsRequestedEvent::Trigger([] {});
    ASSERT_TRUE(RunUntil([&] { return overlay->Showing().has_value(); }));
    // The request triggered above goes through the same event and was counted as well, so the
    // count starts over here.
    hintTaps = 0;
    press(); // a finger on the video as it ends
    overlay->RunOut();
    ASSERT_TRUE(RunUntil([&] { return !overlay->Showing(); }));
    // Waits until taps work again, so that the release is ignored because of where the touch began
    // and not because it came too early.
    RunSeconds(0.6f);
    release();
    EXPECT_EQ(hintTaps, 0) << "a touch begun on the ad ends there";
    // The handlers refer to a local variable, so they have to go before the test returns.
    engine->Bus().UnsubscribeAll(this);
}

/// Pictures of every dialog and ad of the services in both languages, kept in VR_SHOT_DIR when it is set.
TEST_F(AdsTest, PicturesOfTheServicesDialogs) {
    const char* dir = std::getenv("VR_SHOT_DIR");
    if (!dir)
        GTEST_SKIP()
            << "set VR_SHOT_DIR to keep pictures of the consent, rating and privacy dialogs and the ads";
    ASSERT_TRUE(WaitForAds());
    // Long enough that no ad runs out while its picture is being taken.
    overlay->interstitialSeconds = 30;
    overlay->rewardedSeconds = 30;
    // The current language goes into the name, giving for example "consent_en-US.png", so the
    // second pass does not overwrite the first.
    auto shoot = [&](const std::string& name) {
        std::string error;
        const std::string lang = engine->GetLocalization().CurrentLanguage();
        ASSERT_TRUE(engine->GetRenderer().Screenshot(
            (std::filesystem::path(dir) / (name + "_" + lang + ".png")).string(), &error))
            << error;
        RunFrames(2);
    };
    // Gives dialogs and transitions time to finish moving before a picture.
    auto settle = [&] { RunSeconds(0.7f); };
    auto* gdpr = engine->GetScene().FindObjectOfType<GDPRPopup>();
    for (const char* lang : {"en-US", "ru"}) {
        engine->GetLocalization().SetLanguage(lang);
        // The fixture stored a decision; without it the popup opens as for a new player.
        engine->GetStore().Delete("GDPR.State");
        OnGDPRRequestedEvent::Trigger([](bool) {});
        settle();
        shoot("consent");
        gdpr->ShowRestartTab();
        settle();
        shoot("consent_restart");
        gdpr->Close();
        OnRateRequestedEvent::Trigger();
        settle();
        VR_EXPECT_OK(Tap("/Main/Canvas/RatePopup/Panel/Stars/Star4"));
        settle();
        shoot("rate");
        VR_EXPECT_OK(Tap("/Main/Canvas/RatePopup/Panel/Close"));
        OnPrivacyPolicyChangedEvent::Trigger();
        settle();
        shoot("privacy");
        VR_EXPECT_OK(Tap("/Main/Canvas/PrivacyPopup/Panel/Close"));
        // One room load per pass stays below the four that bring an interstitial, so nothing
        // covers the banner and the interstitial is shown by hand further down.
        LoadRoom(0);
        settle();
        shoot("banner_room");
        OnLevelLeftEvent::Trigger();
        ASSERT_TRUE(RunUntil([] { return !LevelsController::Instance()->IsBusy(); }));
        settle();
        shoot("banner_menu");
        ASSERT_TRUE(WaitForAds());
        network->Show(AdKind::INTERSTITIAL);
        settle();
        shoot("interstitial");
        VR_EXPECT_OK(Play("close ad"));
        ASSERT_TRUE(WaitForAds());
        OnRewardedAdsRequestedEvent::Trigger([] {});
        // Six of the thirty seconds, so the picture shows the countdown under way.
        RunSeconds(6);
        shoot("rewarded");
        VR_EXPECT_OK(Play("close ad"));
        ASSERT_TRUE(WaitForAds());
    }
}

} // namespace
} // namespace vr
