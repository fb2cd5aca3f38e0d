/*
 * Follows the player's consent from the popup through the store to the ad network, across restarts
 * of the game. The store folder outlives the engine, so a test seeds or clears the key, saves, and
 * calls NextStart to boot again on what is on disk. The checks then compare three things: the
 * stored value, the popup with its tabs, and which ads the network has initialized.
 */
#include "engine/platform/LocalAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "game/services/AdsController.h"
#include "game/services/AdsOverlay.h"
#include "game/services/GDPRPopup.h"
#include "game/services/ServicesSettings.h"
#include "tests/game/GameFixture.h"

#include <fmt/format.h>
#include <optional>

namespace vr {
namespace {

const char* kPopup = "/Main/Canvas/GDPRPopup";
const char* kAgree = "/Main/Canvas/GDPRPopup/Panel/TabConsent/Agree";
const char* kDisagree = "/Main/Canvas/GDPRPopup/Panel/TabConsent/Disagree";

/// The consent question as a player meets it, over several starts of the game on one store folder.
class ConsentTest : public GameFixture {
protected:
    // SetUp reads this flag to choose the store folder, so it has to be set in the constructor;
    // later there would be no folder for a relaunch to reopen.
    ConsentTest() { useTempStore = true; }

    /// The frame after start, with the ads started as a run with a player starts them.
    void StartAds() {
        // Set again on every start, before any frames run, because a relaunch builds a new scene.
        AdsController::Instance()->startWhenHeadless = true;
        RunSeconds(0.6f); // the popup, if any, has faded in
    }
    /// Starts the game again on the same store and lets the ads front end ask.
    void NextStart() {
        Relaunch();
        StartAds();
    }
    // Looked up on each call and not kept, since Relaunch replaces the engine and the scene. The
    // cast gives null for any other kind of network.
    eng::LocalAdNetwork* Network() {
        return dynamic_cast<eng::LocalAdNetwork*>(AdsController::Instance()->Network());
    }
    bool PopupShown() { return Find(kPopup)->GetComponent<eng::Canvas>()->Enabled(); }
    bool Active(const char* tab) { return Find(fmt::format("{}/Panel/{}", kPopup, tab))->ActiveSelf(); }
    // Tells a missing key (nullopt, never answered) from a stored STATE_UNDEFINED, which is what a
    // withdrawal leaves behind.
    std::optional<int> Stored() {
        eng::Store& store = engine->GetStore();
        return store.Has(GDPRPopup::PREFERENCES_KEY) ? std::optional(store.GetInt(GDPRPopup::PREFERENCES_KEY))
                                                     : std::nullopt;
    }
};

TEST_F(ConsentTest, AFreshStartAsksOnceAndEveryLaterStartPassesTheAnswer) {
    struct Case {
        const char* button;
        int stored;
        bool consent;
    };
    for (Case c : {Case{kAgree, GDPRPopup::STATE_HAS_CONSENT, true},
                   Case{kDisagree, GDPRPopup::STATE_HAS_NO_CONSENT, false}}) {
        SCOPED_TRACE(c.button);
        // Without this the second case would find the first one's agreement on disk and the popup
        // would not appear.
        engine->GetStore().DeleteAll();
        engine->GetStore().Save();
        NextStart();
        ASSERT_TRUE(PopupShown());
        EXPECT_TRUE(Active("TabConsent"));
        EXPECT_FALSE(Active("TabRestart"));
        EXPECT_FALSE(Network()->IsInitialized(eng::AdKind::ALL)) << "the ads wait for the answer";

        VR_EXPECT_OK(Tap(c.button));
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_TRUE(Network()->IsInitialized(eng::AdKind::ALL));
        // Refusing does not keep the ads off: after Disagree the network is initialized as well,
        // but with consent false.
        EXPECT_EQ(Network()->HasConsent(), c.consent);
        RunSeconds(0.6f);
        EXPECT_FALSE(PopupShown());

        NextStart();
        EXPECT_FALSE(PopupShown()) << "the answer is asked once per installation";
        EXPECT_TRUE(Network()->IsInitialized(eng::AdKind::ALL));
        EXPECT_EQ(Network()->HasConsent(), c.consent);
    }
}

TEST_F(ConsentTest, TheConsentTabLinksToThePolicyPage) {
    // No relaunch is needed, as SetUp has just booted on an empty folder.
    StartAds();
    VR_EXPECT_OK(Tap("/Main/Canvas/GDPRPopup/Panel/TabConsent/PolicyLink"));
    EXPECT_EQ(engine->GetPlatform().LastOpenedUrl(), ServicesSettings::Load().privacyPolicyUrl);
    EXPECT_TRUE(PopupShown()) << "the question stays until it is answered";
    EXPECT_EQ(Stored(), std::nullopt);
}

TEST_F(ConsentTest, AnUnknownStoredAnswerStartsNothing) {
    // A key that is present but holds 7 neither brings the question back nor starts the ads.
    engine->GetStore().SetInt(GDPRPopup::PREFERENCES_KEY, 7);
    engine->GetStore().Save();
    NextStart();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Network()->IsInitialized(eng::AdKind::ALL));
}

TEST_F(ConsentTest, WithdrawingShowsTheRestartTabStopsTheAdsAndTheNextStartAsksAgain) {
    engine->GetStore().SetInt(GDPRPopup::PREFERENCES_KEY, GDPRPopup::STATE_HAS_CONSENT);
    engine->GetStore().Save();
    NextStart();
    ASSERT_FALSE(PopupShown());
    // The banner loads over some frames, so it is awaited before being shown; otherwise the later
    // check that it vanished would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return Network()->IsLoaded(eng::AdKind::BANNER_BOTTOM); }));
    Network()->Show(eng::AdKind::BANNER_BOTTOM);
    RunFrames(1);
    auto* overlay = engine->GetScene().FindObjectOfType<AdsOverlay>();
    ASSERT_TRUE(overlay->BannerShown());

    AdsController::WithdrawConsent();
    RunSeconds(0.6f);
    EXPECT_EQ(Stored(), GDPRPopup::STATE_UNDEFINED);
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(Active("TabConsent"));
    EXPECT_TRUE(Active("TabRestart"));
    EXPECT_FALSE(overlay->BannerShown());
    // Asked one kind at a time, so a failure names the kind that is still running.
    for (int kind : {eng::AdKind::INTERSTITIAL, eng::AdKind::BANNER_BOTTOM, eng::AdKind::REWARDED_VIDEO})
        EXPECT_FALSE(Network()->IsInitialized(kind)) << "no more ads in this run: " << kind;
    VR_EXPECT_OK(Tap("/Main/Canvas/GDPRPopup/Panel/TabRestart/Ok"));
    RunSeconds(0.6f);
    EXPECT_FALSE(PopupShown());

    // The key now holds STATE_UNDEFINED, which is asked about again just like a missing key, and
    // on the consent tab.
    NextStart();
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(Active("TabConsent"));
    EXPECT_FALSE(Network()->IsInitialized(eng::AdKind::ALL));
}

} // namespace
} // namespace vr
