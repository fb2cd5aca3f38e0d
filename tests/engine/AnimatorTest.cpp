/*
 * Drives an animator through small JSON controllers and checks the state it is in, the values it
 * writes and the events it fires. The fixture builds a fresh engine with a root object, a nested
 * child and a probe component that records calls. Most tests parse a controller, attach it to the
 * root and advance it by hand with chosen time steps; a few let the engine run its own frames of
 * 1/60 s. Tests that try several controllers destroy the old animator and flush the scene before
 * making the next. The last ones cover bad controllers and loading from files.
 */
#include "engine/anim/Animator.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace eng;

namespace {

/// Records the calls clip events make on it.
struct AnimProbe : Component {
    // Calls in the order they arrived, each turned into text, so one comparison checks both order
    // and arguments.
    std::vector<std::string> heard;
    void Ping() { heard.push_back("ping"); }
    void Mark(int v) { heard.push_back(std::to_string(v)); }
    void Say(const std::string& s) { heard.push_back(s); }
};

struct AnimatorTest : ::testing::Test {
    Engine engine;
    GameObject* root = nullptr;
    AnimProbe* probe = nullptr;
    Animator* animator = nullptr;

    // Clip events name their methods as text, so the probe's methods are registered under the
    // names the clips use. The objects form the path Root/Door/Left, and tracks give their paths
    // relative to Root.
    void SetUp() override {
        Registry::Instance()
            .Add<AnimProbe>("AnimProbe")
            .Method("Ping", &AnimProbe::Ping)
            .Method("Mark", &AnimProbe::Mark)
            .Method("Say", &AnimProbe::Say);
        root = engine.GetScene().CreateObject("Root");
        GameObject* door = engine.GetScene().CreateObject("Door", &root->GetTransform());
        engine.GetScene().CreateObject("Left", &door->GetTransform());
        probe = root->AddComponent<AnimProbe>();
        probe->heard.clear();
    }

    // Returns null when the controller is rejected. The text itself must be valid JSON, because it
    // is parsed before the controller sees it; only faults in its content end up in error.
    static std::shared_ptr<AnimatorController> Parse(const std::string& json, std::string* error = nullptr) {
        std::string e;
        auto c = AnimatorController::Parse(Json::parse(json), "test", nullptr, e);
        if (error) *error = e;
        return c;
    }

    // Adds another animator to the same root and makes it the current one. A test that calls this
    // again must first destroy the old one and flush, or two animators would drive the same
    // object.
    Animator* Make(const std::string& json) {
        auto c = Parse(json);
        EXPECT_TRUE(c);
        animator = root->AddComponent<Animator>();
        animator->SetController(c);
        return animator;
    }

    // Reads the local x of the root, or of the descendant at path; a given path must exist,
    // because the result is used unchecked.
    float X(const char* path = nullptr) const {
        Transform* t = path ? root->GetTransform().Find(path) : &root->GetTransform();
        return t->LocalPosition().x;
    }
};

/// A one-second clip moving x from 0 to 10.
const char* kMove = R"({"tracks": [{"property": "Transform.position.x", "keys": [[0, 0], [1, 10]]}]})";

// Builds a controller that starts in A, which plays kMove. B and C have no clip, so they write
// nothing to the object.
std::string TwoStates(const std::string& transitions, const std::string& params = "{}") {
    return R"({"parameters": )" + params + R"(, "entry": "A", "states": {"A": {"clip": )" + kMove +
           R"(}, "B": {}, "C": {}}, "transitions": )" + transitions + "}";
}

} // namespace

TEST_F(AnimatorTest, TransitionsFollowTriggerBoolAndNumberConditions) {
    // With the starting values none of the conditions holds, so the animator stays in Idle until a
    // case changes one. A parameter is declared by type name or by its initial value: 0 makes an
    // integer and 1.0 a float, which is why SetFloat on Count is ignored below.
    const char* controller = R"({
        "parameters": {"Go": "trigger", "Lit": "bool", "Dark": true, "Count": 0, "Level": 1.0, "Mode": "int"},
        "entry": "Idle",
        "states": {"Idle": {}, "Went": {}, "Lit": {}, "Many": {}, "Low": {}, "Five": {}, "NotZero": {},
                   "Bright": {}},
        "transitions": [
            {"from": "Idle", "to": "Went", "when": "Go"},
            {"from": "Idle", "to": "Lit", "when": ["Lit"]},
            {"from": "Idle", "to": "Many", "when": ["Count > 2"]},
            {"from": "Idle", "to": "Low", "when": ["Level < 0.5"]},
            {"from": "Idle", "to": "Five", "when": ["Mode == 5"]},
            {"from": "Idle", "to": "NotZero", "when": ["Mode != 0"]},
            {"from": "Idle", "to": "Bright", "when": ["Dark == false"]}]})";
    struct Case {
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // Setting Mode to 5 satisfies both 'Mode == 5' and 'Mode != 0'; the transition listed first
    // wins, so the expected state is Five. Count at 2 stays in Idle because the comparison with 2
    // is strict.
    const Case cases[] = {
        {[](Animator& a) { a.SetTrigger("Go"); }, "Went"},
        {[](Animator& a) { a.SetBool("Lit", true); }, "Lit"},
        {[](Animator& a) { a.SetInteger("Count", 3); }, "Many"},
        {[](Animator& a) { a.SetInteger("Count", 2); }, "Idle"},
        {[](Animator& a) { a.SetFloat("Level", 0.25f); }, "Low"},
        {[](Animator& a) { a.SetInteger("Mode", 5); }, "Five"},
        {[](Animator& a) { a.SetInteger("Mode", 1); }, "NotZero"},
        {[](Animator& a) { a.SetBool("Dark", false); }, "Bright"},
        // Parameters the controller lacks, or of another type, are ignored.
        {[](Animator& a) { a.SetTrigger("Missing"); }, "Idle"},
        {[](Animator& a) { a.SetBool("Go", true); }, "Idle"},
        {[](Animator& a) { a.SetFloat("Count", 9); }, "Idle"},
    };
    for (const Case& c : cases) {
        Animator* a = Make(controller);
        c.set(*a);
        a->Evaluate(1 / 60.0f);
        EXPECT_EQ(a->CurrentStateName(), c.expected);
        a->Destroy();
        engine.GetScene().FlushDestroyed();
    }
}

TEST_F(AnimatorTest, TriggerWaitsUntilConsumedAndIsConsumedOnce) {
    Animator* a = Make(TwoStates(R"([{"from": "A", "to": "B", "when": "Go", "exit": 0.5},
                                     {"from": "B", "to": "C", "when": "Go"}])",
                                 R"({"Go": "trigger"})"));
    a->SetTrigger("Go");
    a->Evaluate(0.25f);
    EXPECT_EQ(a->CurrentStateName(), "A") << "the exit time is not reached yet";
    // 0.25 + 0.3 = 0.55 s passes the exit at half of the one-second clip. The trigger set before
    // the first step is still waiting and is used up here.
    a->Evaluate(0.3f);
    EXPECT_EQ(a->CurrentStateName(), "B");
    a->Evaluate(0.1f);
    EXPECT_EQ(a->CurrentStateName(), "B") << "the trigger was used by the first transition";

    a->SetTrigger("Go");
    // A trigger that is reset before the next Evaluate counts as never set, so the way from B to C
    // stays shut.
    a->ResetTrigger("Go");
    a->Evaluate(0.1f);
    EXPECT_EQ(a->CurrentStateName(), "B");
}

TEST_F(AnimatorTest, ExitTimeOnOneShotAndLoopingStates) {
    struct Case {
        bool loop;
        const char* transition;
        float triggerAt; // < 0: no trigger
        // Seconds since the state began; with the one-second clip they equal normalized time. The
        // animator must still be in A at the first and in B by the second.
        float stillBefore, takenBy;
    };
    // In the second row the exit at 0.5 has already passed when the trigger comes at 0.7, and a
    // one-shot state leaves at the next step. The looping state in the third row waits for 1.5,
    // the same point of its next loop. An exit of 2 on a loop means two full rounds.
    const Case cases[] = {
        {false, R"({"from": "A", "to": "B", "exit": 1})", -1, 0.95f, 1.05f},
        {false, R"({"from": "A", "to": "B", "exit": 0.5, "when": "Go"})", 0.7f, 0.7f, 0.75f},
        // Under 1 on a looping state the exit is checked once per loop: a late trigger waits for the next.
        {true, R"({"from": "A", "to": "B", "exit": 0.5, "when": "Go"})", 0.7f, 1.45f, 1.55f},
        {true, R"({"from": "A", "to": "B", "exit": 2})", -1, 1.95f, 2.05f},
    };
    for (const Case& c : cases) {
        std::string json = R"({"parameters": {"Go": "trigger"}, "entry": "A", "states": {"A": {"clip": )" +
                           std::string(kMove) + R"(, "loop": )" + (c.loop ? "true" : "false") +
                           R"(}, "B": {}}, "transitions": [)" + c.transition + "]}";
        Animator* a = Make(json);
        float t = 0;
        // Takes absolute times and evaluates only the difference. When the target equals the
        // current time nothing is evaluated, so in the second row the trigger is set at 0.7 but
        // not yet looked at.
        auto advanceTo = [&](float to) {
            if (to > t) a->Evaluate(to - t);
            t = to;
        };
        if (c.triggerAt >= 0) {
            advanceTo(c.triggerAt);
            a->SetTrigger("Go");
        }
        advanceTo(c.stillBefore);
        EXPECT_EQ(a->CurrentStateName(), "A") << c.transition << " at " << t;
        advanceTo(c.takenBy);
        EXPECT_EQ(a->CurrentStateName(), "B") << c.transition << " at " << t;
        a->Destroy();
        engine.GetScene().FlushDestroyed();
    }
}

TEST_F(AnimatorTest, ClipLeftAtItsEndShowsItsLastFrame) {
    // Frames of 0.35 s step over the clip's end; the state that follows has no clip of its own.
    Animator* a = Make(TwoStates(R"([{"from": "A", "to": "B", "exit": 1}])"));
    // The times are 0.35, 0.7, 1.05 and 1.4. The third step crosses the end; if the clip were
    // dropped without a last write, x would stay at the 7 from the second step.
    for (int i = 0; i < 4; ++i)
        a->Evaluate(0.35f);
    EXPECT_EQ(a->CurrentStateName(), "B");
    EXPECT_FLOAT_EQ(X(), 10);
}

// Both rounds reach C from A and from B. They differ in the last trigger, which arrives while C is
// already playing: 'self' decides whether that counts as a new entry.
TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateButRestartOnlyWhenAllowed) {
    for (bool self : {false, true}) {
        Animator* a = Make(TwoStates(std::string(R"([{"from": "A", "to": "B", "when": "Next"},
                                     {"from": "any", "to": "C", "when": "Hit", "self": )") +
                                         (self ? "true" : "false") + "}]",
                                     R"({"Next": "trigger", "Hit": "trigger"})"));
        a->SetTrigger("Hit");
        a->Evaluate(0.1f);
        EXPECT_EQ(a->CurrentStateName(), "C") << "from the entry state";
        // Play jumps to B directly. B has no transitions of its own, so only the one from 'any'
        // can lead out of it.
        a->Play("B");
        a->SetTrigger("Hit");
        a->Evaluate(0.1f);
        EXPECT_EQ(a->CurrentStateName(), "C") << "from a state with no way there of its own";
        a->Evaluate(0.5f);
        a->SetTrigger("Hit");
        a->Evaluate(0.1f);
        EXPECT_EQ(a->IsInState("C"), true);
        // Entering C sets its time to 0 and the rest of that step is not added. Without a restart
        // the time is therefore 0.5 + 0.1 = 0.6, where C, having no clip, is measured as if it
        // were one second long.
        if (self)
            EXPECT_FLOAT_EQ(a->NormalizedTime(), 0) << "restarted";
        else
            EXPECT_NEAR(a->NormalizedTime(), 0.6f, 1e-5) << "kept playing";
        a->Destroy();
        engine.GetScene().FlushDestroyed();
    }
}

TEST_F(AnimatorTest, StepLinearAndEasedKeys) {
    struct Case {
        const char* track;
        float at;
        float expected;
    };
    // An ease belongs to the stretch that starts at its key, and a key's own ease beats the
    // track's. In the last two rows the track says Step, yet the first stretch is linear (2.5 at
    // 0.25 s) while the second holds 10 until 2 s. InQuad gives 0.5 * 0.5 * 10 = 2.5, and OutBack
    // overshoots the final 10.
    const Case cases[] = {
        {R"("keys": [[0, 0], [1, 10]])", 0.5f, 5},
        {R"("ease": "Step", "keys": [[0, 0], [1, 10]])", 0.5f, 0},
        {R"("ease": "Step", "keys": [[0, 0], [1, 10]])", 1.0f, 10},
        {R"("keys": [[0, 0, "InQuad"], [1, 10]])", 0.5f, 2.5f},
        {R"("keys": [[0, 0, "OutBack"], [1, 10]])", 0.5f, 10.876975f},
        {R"("ease": "Step", "keys": [[0, 0, "Linear"], [1, 10, "Step"], [2, 20]])", 1.5f, 10},
        {R"("ease": "Step", "keys": [[0, 0, "Linear"], [1, 10, "Step"], [2, 20]])", 0.25f, 2.5f},
    };
    for (const Case& c : cases) {
        // A controller with a single state needs no 'entry'.
        Animator* a = Make(R"({"states": {"S": {"clip": {"tracks": [{"path": "Door/Left",
                           "property": "Transform.position.x", )" +
                           std::string(c.track) + "}]}}}}");
        a->Evaluate(c.at);
        EXPECT_NEAR(X("Door/Left"), c.expected, 1e-4) << c.track << " at " << c.at;
        EXPECT_FLOAT_EQ(X(), 0) << "only the named child moves";
        a->Destroy();
        engine.GetScene().FlushDestroyed();
    }
}

TEST_F(AnimatorTest, ClipsAnimateVectorsColoursFlagsAndPictures) {
    auto* sprite = root->AddComponent<SpriteRenderer>();
    // The single number in the first scale key stands for all three axes. At 0.25 s the scale is 1
    // + 0.25 * (2, 4, 0) = (1.5, 2, 1). The true and false keys hold their value until the next
    // key instead of blending.
    Make(R"({"states": {"S": {"clip": {"tracks": [
        {"property": "Transform.scale", "keys": [[0, 1], [1, [3, 5, 1]]]},
        {"property": "SpriteRenderer.color.a", "keys": [[0, 1], [1, 0]]},
        {"path": "Door", "property": "GameObject.active", "keys": [[0, true], [0.5, false]]},
        {"property": "SpriteRenderer.enabled", "keys": [[0, true], [0.9, false]]}]}}}})");
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    // The three steps reach 0.25, 0.75 and 1.0 s, so the door goes off (0.5) at the second step
    // and the sprite (0.9) at the third.
    animator->Evaluate(0.25f);
    EXPECT_EQ(root->GetTransform().LocalScale(), Vec3(1.5f, 2, 1));
    EXPECT_EQ(sprite->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.75f)) << "one channel leaves the others alone";
    EXPECT_TRUE(root->GetTransform().Find("Door")->GetGameObject().ActiveSelf());
    animator->Evaluate(0.5f);
    EXPECT_FALSE(root->GetTransform().Find("Door")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sprite->Enabled());
    animator->Evaluate(0.25f);
    EXPECT_FALSE(sprite->Enabled());
}

TEST_F(AnimatorTest, EventsFireOncePerLoopInOrderAlsoWhenAFrameSkipsSeveral) {
    // The events are listed out of time order on purpose: they fire by time, and the two at 0.5
    // keep the order in which they are written.
    Make(R"({"states": {"S": {"clip": {"length": 1, "loop": true, "events": [
        [0.75, "Mark", 3], [0.25, "Mark", 1], {"time": 0.5, "method": "Mark", "arg": 2}, [0.5, "Say", "two"]]}}}})");
    animator->Evaluate(0.3f);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"1"}));
    // From 0.3 to 2.3 s: the rest of the first loop gives 2, two, 3, the whole second loop 1, 2,
    // two, 3, and the third loop has passed only 0.25.
    animator->Evaluate(2.0f);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"1", "2", "two", "3", "1", "2", "two", "3", "1"}));

    probe->heard.clear();
    animator->Destroy();
    engine.GetScene().FlushDestroyed();
    // Events at the very ends count too. Time 0 fires on the first step, and 1 on the step from
    // 0.9 to 1.2, which runs past the end.
    Make(R"({"states": {"S": {"clip": {"length": 1, "events": [[0, "Ping"], [1, "Mark", 9]]}}}})");
    for (int i = 0; i < 5; ++i)
        animator->Evaluate(0.3f);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"ping", "9"}))
        << "a one-shot clip fires each event once";

    // A state so fast that a frame passes millions of loops fires only the last few (it used to walk them
    // all); so does one past 2^53 loops a frame, where adding a loop to the count changes nothing, and one
    // whose speed is beyond a float's range (endless): they used to hang.
    for (const char* speed : {"1e12", "1e30", "1e39"}) {
        SCOPED_TRACE(speed);
        // At speed 1e12 a step of 0.02 s covers 2e10 loops, well below 2^53 (about 9e15), so at
        // least one event must come through. For the two higher speeds none is acceptable as well.
        const bool countable = std::string(speed) == "1e12";
        probe->heard.clear();
        animator->Destroy();
        engine.GetScene().FlushDestroyed();
        Make(std::string(R"({"states": {"S": {"speed": )") + speed +
             R"(, "clip": {"length": 1, "loop": true, "events": [[0.5, "Mark", 1]]}}}})");
        for (int frame = 0; frame < 3; ++frame)
            animator->Evaluate(0.02f);
        if (countable) EXPECT_GE(probe->heard.size(), 1u);
        // Four events for each of the three steps is the upper bound.
        EXPECT_LE(probe->heard.size(), 3 * 4u);
    }
}

TEST_F(AnimatorTest, EventThatSwitchesStateStopsTheOldClipsEvents) {
    // The probe has no Play method; the event reaches the Animator's own, as events can call any
    // component of the object.
    Make(R"({"entry": "A", "states": {
        "A": {"clip": {"length": 1, "events": [[0.2, "Play", "B"], [0.4, "Mark", 1]]}},
        "B": {"clip": {"length": 1, "events": [[0, "Mark", 2]]}}}})");
    // The step passes both 0.2 and 0.4. Once the first event has moved the animator to B, the Mark
    // of clip A must not fire, and B's event at 0 waits for the next Evaluate.
    animator->Evaluate(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "B");
    EXPECT_TRUE(probe->heard.empty());
    animator->Evaluate(0.1f);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"2"}));
}

TEST_F(AnimatorTest, NormalizedTimeCountsWholeLoops) {
    struct Case {
        bool loop;
        float length, elapsed, expected;
    };
    // Expected is elapsed / length: 1.25 / 0.5 = 2.5 loops. The one-shot row gives 3 / 1 = 3, so
    // the time keeps counting after the clip has ended and is not held at 1.
    const Case cases[] = {{true, 0.5f, 1.25f, 2.5f}, {false, 1, 3, 3}, {true, 2, 0.5f, 0.25f}};
    for (const Case& c : cases) {
        Make(R"({"states": {"S": {"speed": 0.5, "loop": )" + std::string(c.loop ? "true" : "false") +
             R"(, "clip": {"length": )" + std::to_string(c.length) + "}}}}");
        // The state runs at half speed, so twice the time is passed in to make the clip advance by
        // elapsed.
        animator->Evaluate(c.elapsed * 2);
        EXPECT_NEAR(animator->NormalizedTime(), c.expected, 1e-5);
        animator->Destroy();
        engine.GetScene().FlushDestroyed();
    }
}

TEST_F(AnimatorTest, EngineStepMovesObjectsUnlessPausedOrDisabled) {
    // 60 units in one second is 1 unit a frame, so x after a run equals the number of frames that
    // counted.
    Make(R"({"states": {"S": {"clip": {"loop": true, "tracks": [{"property": "Transform.position.x",
        "keys": [[0, 0], [1, 60]]}], "events": [[0.5, "Ping"]]}}}})");
    engine.Run(6);
    EXPECT_NEAR(X(), 6, 1e-3);

    // Speed 0 freezes the state's time as well as the pose: it stays at 6 / 60 = 0.1.
    animator->speed = 0;
    engine.Run(60);
    EXPECT_NEAR(X(), 6, 1e-3);
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-4);
    EXPECT_TRUE(probe->heard.empty()) << "a paused animator fires nothing";

    animator->speed = 1;
    animator->SetEnabled(false);
    engine.Run(30);
    EXPECT_NEAR(X(), 6, 1e-3) << "a disabled animator leaves its object alone";
    animator->SetEnabled(true);
    // The clip goes on from frame 6 to frame 36 and passes its event at 0.5 s, which is frame 30,
    // exactly once. Frames run while disabled are not made up for.
    engine.Run(30);
    EXPECT_NEAR(X(), 36, 1e-3) << "and continues where it stopped";
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"ping"}));
}

TEST_F(AnimatorTest, CrossFadeAndOverrideLayersBlend) {
    // Each track has a single key and so holds a constant, which leaves the fade as the only
    // source of change in x. The second layer drives y alone.
    Make(R"({"parameters": {"Go": "trigger"}, "layers": [
        {"entry": "A", "states": {
            "A": {"clip": {"tracks": [{"property": "Transform.position", "keys": [[0, [0, 0, 0]]]}]}},
            "B": {"clip": {"tracks": [{"property": "Transform.position", "keys": [[0, [10, 10, 0]]]}]}}},
         "transitions": [{"from": "A", "to": "B", "when": "Go", "duration": 0.5}]},
        {"name": "Lift", "weight": 1, "states": {"Up": {"clip": {"tracks": [
            {"property": "Transform.position.y", "keys": [[0, 7]]}]}}}}]})");
    animator->SetTrigger("Go");
    animator->Evaluate(0.01f);
    EXPECT_TRUE(animator->IsInTransition());
    // The fade starts at the step that takes the transition, and that step's 0.01 s is not
    // counted. 0.25 of 0.5 s is therefore exactly half, and x is midway between 0 and 10. On the
    // lower layer y would be 5 as well.
    animator->Evaluate(0.25f);
    EXPECT_NEAR(X(), 5, 1e-4) << "halfway through the fade";
    EXPECT_FLOAT_EQ(root->GetTransform().LocalPosition().y, 7) << "the upper layer overrides y";
    // 0.25 + 0.3 s is past the 0.5 s fade, so B now has its full effect.
    animator->Evaluate(0.3f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_EQ(animator->CurrentStateName(1), "Up");
}

TEST_F(AnimatorTest, DataCallableMethodsDriveTheAnimator) {
    Make(TwoStates(R"([{"from": "A", "to": "B", "when": "Go"}, {"from": "B", "to": "C", "when": "Lit"},
                       {"from": "C", "to": "A", "when": "!Lit"}])",
                   R"({"Go": "trigger", "Lit": "bool"})"));
    struct Step {
        const char* method;
        const char* arg;
        const char* expected;
    };
    // The steps build on each other. In the fourth, Lit becomes true while in A, whose only way
    // out needs Go, so nothing moves. It has to stay true for the next step, because C would
    // otherwise leave at once through '!Lit'.
    const Step steps[] = {{"SetTrigger", "Go", "B"},    {"SetBoolTrue", "Lit", "C"},
                          {"SetBoolFalse", "Lit", "A"}, {"SetBoolTrue", "Lit", "A"},
                          {"Play", "C", "C"},           {"Play", "Nowhere", "C"}};
    for (const Step& s : steps) {
        root->SendMessage(s.method, MethodArg::String(s.arg));
        animator->Evaluate(0.01f);
        EXPECT_EQ(animator->CurrentStateName(), s.expected) << s.method << " " << s.arg;
    }
}

TEST_F(AnimatorTest, TemplateBindingErrorsNameClipTimeAndMethod) {
    struct Case {
        const char* clip;
        const char* expected;
    };
    // Clip events and tracks are bound when the template is built, so a wrong method, argument
    // type, path or component is reported at load time, before anything plays.
    const Case cases[] = {
        {R"({"events": [[0.5, "Fly"]]})",
         "clip 'inline controller: state 'S'': event at 0.5 s: no component of "
         "'R' has a method 'Fly'"},
        {R"({"events": [[1, "Mark", "x"]]})", "event at 1 s: method 'Mark' takes an int, not a string"},
        {R"({"events": [[1, "Ping", 2]]})", "method 'Ping' takes no argument"},
        {R"({"tracks": [{"path": "Nope", "property": "Transform.rotation", "keys": [[0, 1]]}]})",
         "track Nope Transform.rotation: no object 'Nope' under 'R'"},
        {R"({"tracks": [{"property": "SpriteRenderer.color", "keys": [[0, "#ff0000"]]}]})",
         "object 'R' has no SpriteRenderer"},
    };
    for (const Case& c : cases) {
        std::string json = R"({"name": "R", "components": [{"type": "AnimProbe"},
            {"type": "Animator", "controller": {"states": {"S": {"clip": )" +
                           std::string(c.clip) + "}}}}]}";
        LoadErrors errors;
        size_t before = engine.GetScene().ObjectCount();
        EXPECT_FALSE(engine.Templates().InstantiateJson(json, "room.json", nullptr, errors));
        EXPECT_NE(errors.Joined().find(c.expected), std::string::npos) << errors.Joined();
        EXPECT_NE(errors.Joined().find("room.json: object '/R': Animator.controller"), std::string::npos);
        // A failed template must leave nothing behind, not even the object that was being built
        // when the error was found.
        EXPECT_EQ(engine.GetScene().ObjectCount(), before);
    }
}

TEST_F(AnimatorTest, ControllerErrorsAreReported) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each row breaks one rule and expects a text saying which. An entry state is required as soon
    // as there are two states, a bare name in 'when' does not suit a number, and a transition with
    // neither condition nor exit time is refused. Key times are checked in the order written, so
    // [1, ...] before [0, ...] is an error.
    const Case cases[] = {
        {R"({"states": {"A": {}, "B": {}}})", "'entry' must name the state to start in"},
        {R"({"entry": "A", "states": {"A": {}}, "transitions": [{"from": "A", "to": "Z", "when": "Go"}]})",
         "'to': no state 'Z'"},
        {R"({"parameters": {"Go": "trigger"}, "states": {"A": {}},
             "transitions": [{"from": "A", "to": "A", "when": "Run"}]})",
         "unknown parameter 'Run'"},
        {R"({"parameters": {"N": "int"}, "states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": "N"}]})",
         "does not suit the number 'N'"},
        {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A"}]})",
         "needs 'when' conditions or an 'exit' time"},
        {R"({"parameters": {"X": "string"}, "states": {"A": {}}})", "unknown type 'string'"},
        {R"({"states": {"A": {"clip": {"tracks": [{"property": "Transform.colour", "keys": [[0, 1]]}]}}}})",
         "unknown animated property 'Transform.colour' (Transform has: position, rotation, scale)"},
        {R"({"states": {"A": {"clip": {"tracks": [{"property": "Transform.rotation", "ease": "Wobbly",
             "keys": [[0, 1]]}]}}}})",
         "unknown ease \"Wobbly\""},
        {R"({"states": {"A": {"clip": {"tracks": [{"property": "Transform.rotation", "keys": [[1, 1], [0, 2]]}]}}}})",
         "key 1: keys must be in time order"},
        {R"({"states": {"A": {"clip": {"tracks": [{"property": "Transform.position", "keys": [[0, [1, 2]]]}]}}}})",
         "expected [x, y, z] or a number"},
        {R"({"states": {"A": {"clip": "anims/none.json"}}})", "cannot load clip 'anims/none.json'"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A rejected controller comes back as null together with the reason.
        EXPECT_FALSE(Parse(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(AnimatorTest, ControllerFilesLoadThroughResourcesAndShareClips) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("vr_anim_" + std::to_string(::getpid()));
    fs::create_directories(dir / "anims");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    auto write = [&](const char* name, const std::string& text) { std::ofstream(dir / name) << text; };
    write("anims/move.json", kMove);
    // A state can be given as a bare clip path, as Opening is, or as an object with a 'clip'
    // field, as Again is. Both point to the same file, which the comparison below relies on.
    write("anims/door.json", R"({"parameters": {"Open": "trigger"}, "entry": "Shut",
        "states": {"Shut": {}, "Opening": "anims/move.json", "Again": {"clip": "anims/move.json"}},
        "transitions": [{"from": "Shut", "to": "Opening", "when": ["Open"]}]})");
    Resources resources({dir.string()});
    // Has to come before the first Load, which picks its loader by the requested type.
    AnimatorController::RegisterLoaders(resources);
    std::string error;
    auto c = resources.Load<AnimatorController>("anims/door.json", &error);
    ASSERT_TRUE(c) << error;
    const auto& states = c->Layers()[0].states;
    // Two states naming the same file must end up with the same clip, not with two copies of it.
    EXPECT_EQ(states[size_t(c->Layers()[0].FindState("Opening"))].clip,
              states[size_t(c->Layers()[0].FindState("Again"))].clip);

    animator = root->AddComponent<Animator>();
    animator->SetController(c);
    animator->SetTrigger("Open");
    // This frame takes the transition and leaves Opening at time 0. The 30 frames after it are 0.5
    // s, which puts x at 5.
    engine.Step();
    engine.Run(30);
    EXPECT_EQ(animator->CurrentStateName(), "Opening");
    EXPECT_NEAR(X(), 5, 1e-3);

    // A number beyond double range is the file's fault, reported like a syntax error (not an abort).
    write("anims/huge.json", R"({"length": 1e400, "curves": []})");
    // The largest double is about 1.8e308, so 1e400 cannot be held. The same error string is used
    // again and must now carry the new message.
    EXPECT_FALSE(resources.Load<AnimationClip>("anims/huge.json", &error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    // So is a value nested deeper than any clip needs (copying it would overflow the stack).
    write("anims/deep.json",
          R"({"length": 1, "curves": [], "x": )" + std::string(5000, '[') + std::string(5000, ']') + "}");
    EXPECT_FALSE(resources.Load<AnimationClip>("anims/deep.json", &error));
    EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
    fs::remove_all(dir);
}
