/*
 * Tests when the rating popup opens and what a vote does. Completing a room opens it only after
 * 300 seconds of play and only until a rating is stored, while a direct request opens it
 * regardless. Tests trigger those events, run frames so the popup can react, tap its stars and
 * buttons, then read star colours, the stored flag and the opened links.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/RatePopup.h"
#include "game/services/ServicesSettings.h"
#include "tests/game/GameFixture.h"

namespace vr {
namespace {

const std::string kPanel = "/Main/Canvas/RatePopup/Panel";

eng::Color Hex(const char* hex) {
    eng::Color c;
    // A text that can't be parsed is recorded as a failure but the test goes on; the fatal ASSERT
    // macros can't be used in a function that returns a value.
    EXPECT_TRUE(eng::Color::FromHex(hex, c)) << hex;
    return c;
}

/// The rating popup in the main scene, driven through its star and rate buttons.
class RateTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        popup = engine->GetScene().FindObjectOfType<RatePopup>();
        ASSERT_NE(popup, nullptr);
    }
    /// Runs frames until `seconds` of real time have passed since start (logic only: drawing is skipped
    /// to get through minutes quickly).
    void RunUntilTime(double seconds) {
        // Stops on the first frame at or past the given time, and does nothing if that time has
        // already passed.
        while (engine->GetClock().RealTimeSinceStartup() < seconds) {
            engine->StepUpdate();
            engine->StepEnd();
        }
    }
    void CompleteRoom() {
        OnLevelCompletedEvent::Trigger();
        RunSeconds(0.6f);
    }
    eng::Color StarColor(int star) {
        return Find(kPanel + "/Stars/Star" + std::to_string(star))->GetComponent<eng::Image>()->GetColor();
    }
    bool RateEnabled() { return Find(kPanel + "/Rate")->GetComponent<eng::Button>()->Interactable(); }

    RatePopup* popup = nullptr;
};

TEST_F(RateTest, AsksAfterFiveMinutesOfPlayUntilThePlayerHasRated) {
    engine->GetClock().SkipRealTime(298); // most of the five minutes at once; the last seconds frame by frame
    RunUntilTime(299);
    // CompleteRoom runs another 0.6 s, which still ends before the 300 s mark.
    CompleteRoom();
    EXPECT_FALSE(popup->IsShown()) << "299 s after start is too early";
    RunUntilTime(300);
    CompleteRoom();
    ASSERT_TRUE(popup->IsShown());

    VR_EXPECT_OK(Tap(kPanel + "/Close"));
    RunSeconds(0.6f);
    CompleteRoom();
    EXPECT_TRUE(popup->IsShown()) << "closing is not rating: the next room asks again";

    VR_EXPECT_OK(Tap(kPanel + "/Stars/Star3"));
    VR_EXPECT_OK(Tap(kPanel + "/Rate"));
    // Any confirmed rating sets the flag, even one too low to open the store page.
    EXPECT_EQ(engine->GetStore().GetInt(RatePopup::RATED_PREFS_KEY), 1);
    EXPECT_TRUE(engine->GetPlatform().OpenedUrls().empty()) << "three stars open no store page";
    RunSeconds(0.6f);
    EXPECT_FALSE(popup->IsShown());
    CompleteRoom();
    EXPECT_FALSE(popup->IsShown()) << "never again by itself once rated";

    OnRateRequestedEvent::Trigger();
    RunSeconds(0.6f);
    EXPECT_TRUE(popup->IsShown()) << "the menu's button opens it whatever was stored";
}

TEST_F(RateTest, FiveStarsTakeTheGradientAndOpenTheStorePage) {
    OnRateRequestedEvent::Trigger();
    RunSeconds(0.6f);
    EXPECT_FALSE(RateEnabled());
    VR_EXPECT_OK(Tap(kPanel + "/Rate"));
    EXPECT_TRUE(popup->IsShown()) << "the rate button waits for a star";

    VR_EXPECT_OK(Tap(kPanel + "/Stars/Star5"));
    EXPECT_TRUE(RateEnabled());
    // Star n takes the gradient at 0.2 * (n - 1), so the five stars sample 0, 0.2, 0.4, 0.6 and
    // 0.8, and the gradient's end at 1 isn't reached.
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(StarColor(star), popup->GradientAt(0.2f * float(star - 1))) << star;
    EXPECT_EQ(StarColor(1), Hex("#e0654f")) << "the first star takes the gradient's start";
    VR_EXPECT_OK(Tap(kPanel + "/Rate"));
    EXPECT_EQ(engine->GetPlatform().LastOpenedUrl(), ServicesSettings::Load().storeLink);
    EXPECT_EQ(engine->GetStore().GetInt(RatePopup::RATED_PREFS_KEY), 1);
}

TEST_F(RateTest, ReopeningAfterAVoteGreysEveryStarAgain) {
    const eng::Color gray = Hex("#8c9bb8");
    OnRateRequestedEvent::Trigger();
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(kPanel + "/Stars/Star4"));
    // Compares two truth values: stars 1 to 4 must differ from grey, and star 5 must be grey.
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(StarColor(star) == gray, star == 5) << star;
    VR_EXPECT_OK(Tap(kPanel + "/Close"));
    RunSeconds(0.6f);

    OnRateRequestedEvent::Trigger();
    RunSeconds(0.6f);
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(StarColor(star), gray) << star;
    // The kept choice of 4 doesn't enable the button; after reopening, a star has to be tapped
    // again.
    EXPECT_FALSE(RateEnabled());
    EXPECT_EQ(popup->Stars(), 4) << "the last choice is kept, only shown grey";
    // A star that was tapped but not confirmed with Rate doesn't count as a rating.
    EXPECT_EQ(engine->GetStore().GetInt(RatePopup::RATED_PREFS_KEY), 0);
}

} // namespace
} // namespace vr
