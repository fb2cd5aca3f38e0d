#include "game/help/HintsManager.h"

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LocalAdNetwork.h"
#include "game/help/Hint.h"
#include "game/help/HintsController.h"
#include "game/interaction/ClickHandler.h"
#include "game/services/AdsController.h"
#include "game/services/AdsOverlay.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/ui/HelpPopup.h"

namespace vr {
namespace {

const char* kHintButton = "/Main/Canvas/InventoryScreen/TopBar/Hint";
const char* kRoom = "/Main/SceneContainer/Rooms/HintsRoom";

/// A room with a lever, another tappable thing and a lamp; `hints` adds its hint layer: A (while the lamp is
/// on, a mask over the lever), B (no rules), C (while the lamp is off).
std::string RoomJson(bool hints, bool dispatcher) {
    std::string json = R"({ "name": "HintsRoom", "layer": "Level", "components": [)";
    if (dispatcher) json += R"({ "type": "LevelInputController" })";
    json += R"(], "children": [
        { "name": "Lamp", "layer": "Level" },
        { "name": "Lever", "layer": "Level", "position": [-1.5, 0],
          "components": [{ "type": "BoxCollider2D", "size": [1, 1] }, { "type": "ClickHandler" }] },
        { "name": "Other", "layer": "Level", "position": [1.5, 0],
          "components": [{ "type": "BoxCollider2D", "size": [1, 1] }, { "type": "ClickHandler" }] })";
    if (hints)
        json += R"(,
        { "name": "Hints", "layer": "Hints",
          "components": [{ "type": "HintsController", "_hints": ["Hints/A", "Hints/B", "Hints/C"] }],
          "children": [
            { "name": "A", "layer": "Hints",
              "components": [{ "type": "Hint" },
                             { "type": "HintObjectRule", "_targetObject": "Lamp", "_checkActiveState": true,
                               "_requiredActiveState": true }],
              "children": [
                { "template": "templates/hint_pointer.json", "position": [-1.5, 0.3] },
                { "name": "Mask", "layer": "Hints", "position": [-1.5, 0],
                  "components": [{ "type": "BoxCollider2D", "size": [1, 1], "isTrigger": true },
                                 { "type": "HintMask" }] } ] },
            { "name": "B", "layer": "Hints", "components": [{ "type": "Hint" }] },
            { "name": "C", "layer": "Hints",
              "components": [{ "type": "Hint" },
                             { "type": "HintObjectRule", "_targetObject": "Lamp", "_checkActiveState": true,
                               "_requiredActiveState": false }] } ] })";
    return json + "] }";
}

/// The real main scene with the consent decision stored, the ads started and short, and a room placed as
/// the loader places one (the in-room screen with its hint button shows).
class HintsManagerTest : public GameFixture {
protected:
    void BeforeScene(eng::Store& store) override { store.SetInt("GDPR.State", 1); }
    void SetUp() override {
        GameFixture::SetUp();
        AdsController* ads = AdsController::Instance();
        ASSERT_NE(ads, nullptr);
        ads->startWhenHeadless = true;
        auto* network = dynamic_cast<eng::LocalAdNetwork*>(ads->Network());
        ASSERT_NE(network, nullptr);
        network->SetLoadDelay(0.2);
        engine->GetScene().FindObjectOfType<AdsOverlay>()->rewardedSeconds = 1;
        engine->Bus().Subscribe<OnNoHelpFoundEvent>(this, [this](const OnNoHelpFoundEvent&) { ++noHelp; });
        engine->Bus().Subscribe<OnRewardedAdsRequestedEvent>(
            this, [this](const OnRewardedAdsRequestedEvent&) { ++videoRequests; });
        RunSeconds(0.6f); // the ads start and the loading screen's fade is over
    }
    void TearDown() override {
        if (engine) engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    void Place(bool hints, bool dispatcher = false) {
        eng::LoadErrors errors;
        room =
            engine->Templates().InstantiateJson(RoomJson(hints, dispatcher), "hints_room.json",
                                                &Find("/Main/SceneContainer/Rooms")->GetTransform(), errors);
        ASSERT_NE(room, nullptr) << errors.Joined();
        for (const char* name : {"Lever", "Other"})
            Find(std::string(kRoom) + "/" + name)
                ->GetComponent<ClickHandler>()
                ->_onClick.AddListener(std::function<void()>([this, name] { ++taps[name]; }));
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1);
    }
    Hint* Step(const std::string& name) {
        return Find(std::string(kRoom) + "/Hints/" + name)->GetComponent<Hint>();
    }
    std::vector<bool> Visible() { return {Step("A")->Visible(), Step("B")->Visible(), Step("C")->Visible()}; }
    bool WaitForVideo() {
        return RunUntil([] { return AdsController::Instance()->IsRewardedAdReady(); });
    }

    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("HintsTestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    std::map<std::string, int> taps;
    int noHelp = 0, videoRequests = 0;
};

// Steps are offered in list order, one a request; a shown step that is done hides, and the next fitting one
// is offered.
TEST_F(HintsManagerTest, OffersTheFirstFittingStepThatIsNotShowing) {
    Place(true);
    HintsManager* manager = HintsManager::Instance();
    ASSERT_NE(manager->GetHintsController(), nullptr);
    EXPECT_EQ(manager->GetHintsController(), room->GetComponentInChildren<HintsController>());
    EXPECT_TRUE(manager->HasHint());
    manager->ShowHint();
    EXPECT_EQ(Visible(), (std::vector<bool>{true, false, false}));
    manager->ShowHint();
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false})) << "A still fits and shows: B comes next";
    EXPECT_FALSE(manager->HasHint());
    manager->ShowHint();
    EXPECT_EQ(Visible(), (std::vector<bool>{true, true, false}));

    Find(std::string(kRoom) + "/Lamp")->SetActive(false); // A's step is done
    RunFrames(1);
    EXPECT_EQ(Visible(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(manager->HasHint());
    manager->ShowHint();
    EXPECT_EQ(Visible(), (std::vector<bool>{false, true, true}));

    room->Destroy();
    RunFrames(1);
    EXPECT_EQ(manager->GetHintsController(), nullptr) << "the room's hint layer leaves with it";
    EXPECT_FALSE(manager->HasHint());
    manager->ShowHint(); // a reward that comes after the room was left
}

// While a step with a mask shows, only the mask's spot takes touches in the room, with or without the room's
// own dispatcher; the screens keep working.
TEST_F(HintsManagerTest, MasksKeepTouchesToTheirSpot) {
    for (bool dispatcher : {false, true}) {
        SCOPED_TRACE(dispatcher ? "with the room's dispatcher" : "through the world caster");
        taps.clear();
        Place(true, dispatcher);
        HintsManager* manager = HintsManager::Instance();
        VR_EXPECT_OK(Tap(std::string(kRoom) + "/Other"));
        EXPECT_EQ(taps["Other"], 1) << "no mask shows: every touch goes through";

        manager->ShowHint();
        RunFrames(1);
        EXPECT_EQ(manager->HintMasksCount(), 1);
        VR_EXPECT_OK(Tap(std::string(kRoom) + "/Other"));
        VR_EXPECT_OK(Tap("0,2"));
        VR_EXPECT_OK(Tap(std::string(kRoom) + "/Lever"));
        EXPECT_EQ(taps["Other"], 1) << "a touch outside the mask goes nowhere";
        EXPECT_EQ(taps["Lever"], 1) << "the masked spot takes its touch";

        Find(std::string(kRoom) + "/Lamp")->SetActive(false);
        RunFrames(1);
        EXPECT_EQ(manager->HintMasksCount(), 0);
        VR_EXPECT_OK(Tap(std::string(kRoom) + "/Other"));
        EXPECT_EQ(taps["Other"], 2) << "the step hid: the room takes touches again";

        manager->ShowHint(); // C, without masks
        RunFrames(1);
        VR_EXPECT_OK(Tap(std::string(kRoom) + "/Other"));
        EXPECT_EQ(taps["Other"], 3);
        room->Destroy();
        RunFrames(1);
    }
}

// The hint button: a room without a step to show opens the no-help popup and asks for no video; with one,
// the step shows only once its video has been watched to the end.
TEST_F(HintsManagerTest, TheHintButtonPaysForAStepWithAWatchedVideo) {
    struct Case {
        const char* what;
        bool hints;
        const char* video; // how the player ends the video ("" when none is asked for)
        bool leaveFirst;   // the room is gone before the video ends
        std::vector<bool> shown;
    } cases[] = {
        {"no hint layer", false, "", false, {}},
        {"watched to the end", true, "watch ad", false, {true, false, false}},
        {"closed early", true, "close ad", false, {false, false, false}},
        {"room left meanwhile", true, "watch ad", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WaitForVideo());
        Place(c.hints);
        noHelp = videoRequests = 0;
        VR_EXPECT_OK(Tap(kHintButton));
        EXPECT_EQ(noHelp, c.hints ? 0 : 1);
        EXPECT_EQ(videoRequests, c.hints ? 1 : 0);
        auto* popup = engine->GetScene().FindObjectOfType<HelpPopup>();
        ASSERT_NE(popup, nullptr);
        if (!c.hints) {
            RunSeconds(1);
            EXPECT_TRUE(popup->IsShown()) << "the no-help popup offers to skip the room";
            popup->Close();
            RunSeconds(1);
        } else {
            EXPECT_EQ(Visible(), (std::vector<bool>{false, false, false})) << "nothing before the reward";
            if (c.leaveFirst) {
                room->Destroy();
                RunFrames(1);
            }
            VR_EXPECT_OK(Play(c.video));
            RunFrames(1);
            if (!c.leaveFirst) {
                EXPECT_EQ(Visible(), c.shown);
            }
            EXPECT_FALSE(popup->IsShown());
        }
        if (!c.leaveFirst) room->Destroy();
        RunFrames(1);
    }
}

} // namespace
} // namespace vr
