#include "game/help/Help.h"

#include "GameFixture.h"
#include "app/GameVerbs.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/tween/Shortcuts.h"
#include "game/GameTypes.h"
#include "game/help/HelpBehaviour.h"
#include "game/rooms/room001/Level001Help.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// A hand in the world (no canvas of its own) and a crate that some other code of the room moves.
const char* kHand = R"({
  "name": "Scene",
  "children": [
    { "name": "Hand", "components": [{ "type": "Help", "pointer": "Hand/Pointer", "pointerAnimator": "Hand/Pointer" }],
      "children": [
        { "name": "Pointer", "components": [{ "type": "Animator", "controller": {
            "parameters": { "Tap": "trigger", "Drag": "trigger" },
            "entry": "Idle",
            "states": { "Idle": {}, "Tap": {}, "Drag": {} },
            "transitions": [ { "from": "any", "to": "Tap", "when": "Tap" },
                             { "from": "any", "to": "Drag", "when": "Drag" } ] } }] } ] },
    { "name": "Crate" }
  ]
})";

struct HandTest : ::testing::Test {
    eng::Engine engine;
    eng::GameObject* root = nullptr;
    Help* hand = nullptr;

    void SetUp() override {
        RegisterGameTypes(eng::Registry::Instance());
        eng::LoadErrors errors;
        root = engine.Templates().InstantiateJson(kHand, "hand-test.json", nullptr, errors);
        ASSERT_NE(root, nullptr) << errors.Joined();
        engine.Step();
        hand = root->GetTransform().Find("Hand")->GetGameObject().GetComponent<Help>();
        ASSERT_NE(hand, nullptr);
    }
    eng::Vec3 At() const { return hand->pointer->GetTransform().LocalPosition(); }
    bool Shown() const { return hand->pointer->ActiveSelf(); }
    const std::string& Gesture() const { return hand->pointerAnimator->CurrentStateName(); }
    /// Runs on to `seconds` after the gesture started (frames of 1/60 s).
    void RunTo(float seconds, int& frame) {
        for (int target = int(seconds * 60 + 0.5f); frame < target; ++frame)
            engine.Step();
    }
};

TEST_F(HandTest, FirstHandIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(Help::Instance(), hand);
    eng::LoadErrors errors;
    eng::GameObject* second = engine.Templates().InstantiateJson(kHand, "hand-test.json", nullptr, errors);
    ASSERT_NE(second, nullptr) << errors.Joined();
    engine.Step();
    EXPECT_EQ(Help::Instance(), hand);
    root->Destroy();
    engine.Step();
    EXPECT_EQ(Help::Instance(), nullptr);
    eng::GameObject* third = engine.Templates().InstantiateJson(kHand, "hand-test.json", nullptr, errors);
    ASSERT_NE(third, nullptr) << errors.Joined();
    engine.Step();
    EXPECT_EQ(Help::Instance(), third->GetTransform().Find("Hand")->GetGameObject().GetComponent<Help>());
}

// Drag((0, 0), (1, 2)): at the start, rests 0.5 s, slides in 1 s, jumps back and does it again.
TEST_F(HandTest, DragRestsSlidesAndStartsOver) {
    hand->Drag({0, 0}, {1, 2});
    EXPECT_EQ(At(), (eng::Vec3{0, 0, 0}));
    struct Sample {
        float time;
        enum { Start, OnTheWay, End } where;
    };
    const Sample samples[] = {{0.25f, Sample::Start},   {0.45f, Sample::Start}, {1.0f, Sample::OnTheWay},
                              {1.48f, Sample::End},     {1.55f, Sample::Start}, {1.95f, Sample::Start},
                              {2.5f, Sample::OnTheWay}, {2.98f, Sample::End},   {3.1f, Sample::Start}};
    int frame = 0;
    for (const Sample& s : samples) {
        RunTo(s.time, frame);
        eng::Vec3 p = At();
        SCOPED_TRACE("at " + std::to_string(s.time) + " s: " + std::to_string(p.x) + ", " +
                     std::to_string(p.y));
        EXPECT_EQ(p.z, 0);
        EXPECT_NEAR(p.y, 2 * p.x, 1e-4f); // on the line from the start to the end
        switch (s.where) {
        case Sample::Start:
            EXPECT_NEAR(p.x, 0, 1e-4f);
            break;
        case Sample::OnTheWay:
            EXPECT_GT(p.x, 0.05f);
            EXPECT_LT(p.x, 0.95f);
            break;
        case Sample::End:
            EXPECT_NEAR(p.x, 1, 0.05f);
            break;
        }
    }
    EXPECT_EQ(Gesture(), "Drag");
}

// A tap ends the drag loop at once; tweens of the rest of the game (an item's flight, a door) play on.
TEST_F(HandTest, TapStopsTheDragButNoOtherMove) {
    eng::Transform& crate = root->GetTransform().Find("Crate")->GetGameObject().GetTransform();
    eng::tw::LocalMoveX(crate, 3, 2);
    hand->Drag({0, 0}, {1, 2});
    engine.Run(60);
    hand->Tap({-1, 1.5f});
    EXPECT_EQ(At(), (eng::Vec3{-1, 1.5f, 0}));
    engine.Run(150);
    EXPECT_EQ(At(), (eng::Vec3{-1, 1.5f, 0}));
    EXPECT_EQ(Gesture(), "Tap");
    EXPECT_NEAR(crate.LocalPosition().x, 3, 1e-4f);
}

TEST_F(HandTest, HideShowsTheHandAgainLater) {
    struct Case {
        const char* name;
        float firstHide, secondHideAt, secondHide; // secondHide 0: no second call
        float stillHiddenAt, shownAt;
    } cases[] = {
        {"one hide", 2, 0, 0, 1.9f, 2.1f},
        {"a longer hide replaces the waiting one", 2, 0.5f, 3, 3.4f, 3.6f},
        {"a shorter hide replaces the waiting one", 2, 0.5f, 0.5f, 0.9f, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int frame = 0;
        hand->Hide(c.firstHide);
        EXPECT_FALSE(Shown());
        if (c.secondHide > 0) {
            RunTo(c.secondHideAt, frame);
            hand->Hide(c.secondHide);
        }
        RunTo(c.stillHiddenAt, frame);
        EXPECT_FALSE(Shown());
        RunTo(c.shownAt, frame);
        EXPECT_TRUE(Shown());
        RunTo(c.shownAt + 3, frame); // nothing left waiting hides it again
        EXPECT_TRUE(Shown());
    }
}

/// A guide of two steps that notes each step it enters and leaves.
enum class TestGuideStates { First, Second };
class TestGuide : public HelpBehaviourOf<TestGuideStates> {
public:
    std::vector<std::string> log;
    void Init() override { InitStates({"First", "Second"}); }
    void First_Enter() { log.push_back("First_Enter"); }
    void First_Exit() { log.push_back("First_Exit"); }
    void Second_Enter() { log.push_back("Second_Enter"); }
};

struct GuideTest : ::testing::Test {
    eng::Engine engine;

    void SetUp() override {
        RegisterGameTypes(eng::Registry::Instance());
        eng::Registry::Instance()
            .Add<TestGuide>("HelpTestGuide")
            .Base<HelpBehaviour>()
            .Method("First_Enter", &TestGuide::First_Enter)
            .Method("First_Exit", &TestGuide::First_Exit)
            .Method("Second_Enter", &TestGuide::Second_Enter);
    }
    /// Builds a help object whose controller starts in `entry` and moves on to the other step on "Next".
    TestGuide* Build(const std::string& entry) {
        std::string json = R"({ "name": "Help", "components": [
            { "type": "Animator", "controller": {
                "parameters": { "Next": "trigger", "Flag": "bool" },
                "entry": ")" +
                           entry + R"(",
                "states": { "First": {}, "Second": {}, "Elsewhere": {} },
                "transitions": [ { "from": "First", "to": "Second", "when": "Next" },
                                 { "from": "Second", "to": "First", "when": "Next" },
                                 { "from": "Elsewhere", "to": "First", "when": "Next" } ] } },
            { "type": "HelpTestGuide" } ] })";
        eng::LoadErrors errors;
        eng::GameObject* go = engine.Templates().InstantiateJson(json, "guide-test.json", nullptr, errors);
        EXPECT_NE(go, nullptr) << errors.Joined();
        return go ? go->GetComponent<TestGuide>() : nullptr;
    }
};

// At creation, before any frame, the guide enters the step its controller starts in; a step the guide does
// not know leaves it in none. Later moves of the controller are its own.
TEST_F(GuideTest, CreationEntersTheControllersStep) {
    struct Case {
        const char* entry;
        const char* state;
        std::vector<std::string> log;
    } cases[] = {
        {"First", "First", {"First_Enter"}},
        {"Second", "Second", {"Second_Enter"}},
        {"Elsewhere", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        TestGuide* guide = Build(c.entry);
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->states, (std::vector<std::string>{"First", "Second"}));
        EXPECT_EQ(guide->CurrentState(), c.state);
        EXPECT_EQ(guide->log, c.log);
        ASSERT_NE(guide->helpController.Get(), nullptr);
        guide->helpController->SetTrigger("Next");
        engine.Run(2);
        EXPECT_NE(guide->helpController->CurrentStateName(), c.entry);
        EXPECT_EQ(guide->CurrentState(), c.state);
        EXPECT_EQ(guide->log, c.log);
        guide->GetGameObject().Destroy();
        engine.Step();
    }
}

TEST_F(GuideTest, FlagsGoToTheController) {
    TestGuide* guide = Build("First");
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->GetValue("Flag"));
    guide->SetValue("Flag", true);
    EXPECT_TRUE(guide->GetValue("Flag"));
    EXPECT_TRUE(guide->helpController->GetBool("Flag"));
    guide->SetValue("Flag", false);
    EXPECT_FALSE(guide->helpController->GetBool("Flag"));
    guide->SetValue("Missing", true); // a flag the controller lacks is ignored
    EXPECT_FALSE(guide->GetValue("Missing"));
}

// Room 1 in the real scene: the hand taps the button, stays there through an early tap on the shut exit,
// hides while the doors slide, then points at the open exit.
struct Room1GuideTest : GameFixture {};

TEST_F(Room1GuideTest, HandFollowsThePlayer) {
    std::string error;
    ASSERT_TRUE(StartInRoom(*engine, "classic:1", error)) << error;
    RunSeconds(2); // the loading screen has faded
    eng::GameObject* room = Find("/Main/SceneContainer/Rooms/Room001");
    ASSERT_NE(room, nullptr);
    auto* guide = room->GetTransform().Find("Help")->GetGameObject().GetComponent<Level001Help>();
    ASSERT_NE(guide, nullptr);
    Help* hand = guide->hand.Get();
    ASSERT_NE(hand, nullptr);
    auto shown = [&] { return hand->pointer->ActiveInHierarchy(); };
    auto near = [&](eng::Vec2 at) {
        eng::Vec2 tip = hand->TipWorldPosition();
        return std::hypot(tip.x - at.x, tip.y - at.y) < 0.05f;
    };
    const std::string path = "/Main/SceneContainer/Rooms/Room001/";
    EXPECT_EQ(guide->CurrentState(), "TapButton");
    EXPECT_EQ(guide->helpController->CurrentStateName(), "TapButton");
    EXPECT_TRUE(shown());
    EXPECT_TRUE(near({0, -1.75f}));

    VR_EXPECT_OK(Tap(path + "Exit"));
    RunSeconds(0.5f);
    EXPECT_EQ(guide->helpController->CurrentStateName(), "TapButton");
    EXPECT_TRUE(near({0, -1.75f}));

    VR_EXPECT_OK(Tap(path + "Button"));
    RunSeconds(0.5f);
    EXPECT_EQ(guide->helpController->CurrentStateName(), "TapElevator");
    EXPECT_FALSE(shown());
    RunSeconds(1);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(near({0, -0.54f}));
    EXPECT_EQ(guide->CurrentState(), "TapButton"); // the code's machine stays where creation put it
}

} // namespace
} // namespace vr
