/*
 * Checks EffectSequence, which plays a list of steps read from JSON: their timing, their effects
 * on other objects, and restart, stop and destruction in the middle of a play. Each test builds a
 * small room from a JSON template, starts the player and steps the engine's clock. Callback steps
 * and the end callback call Mark on an EffectProbe in the room's root, and the tests compare what
 * it recorded with the expected order and times. Bad step lists must fail the load with a message
 * that names the step.
 */
#include "engine/effects/EffectSequence.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace eng;

namespace {

/// Records what steps and end callbacks call on it, with the clock time and the box's x at that moment.
struct EffectProbe : Component {
    struct Hit {
        std::string what;
        double time;
        float boxX;
    };
    std::vector<Hit> hits;
    void Mark(const std::string& what) {
        // Looked up anew on each call because a test may have destroyed the box; x is then
        // recorded as 0.
        Transform* box = GetTransform().Find("Box");
        hits.push_back({what, Engine::Get().GetClock().Time(), box ? box->LocalPosition().x : 0.f});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& h : hits)
            names.push_back(h.what);
        return names;
    }
};

// A callbacks step as JSON text that makes the room's probe record `what`. The name is pasted in
// unescaped, so it must hold no quote or backslash.
std::string Call(const std::string& what) {
    return R"({"kind": "callbacks", "calls": [{"method": "Mark", "arg": ")" + what + R"("}]})";
}

struct EffectSequenceTest : ::testing::Test {
    Engine engine{[] {
        EngineOptions o;
        o.storeDir = ":memory:";
        return o;
    }()};
    // Set by Build. After a failed load root is null, while probe and player keep their former
    // values and must not be used.
    GameObject* root = nullptr;
    EffectProbe* probe = nullptr;
    EffectSequence* player = nullptr;

    void SetUp() override {
        Registry::Instance().Add<EffectProbe>("EffectProbe").Method("Mark", &EffectProbe::Mark);
    }

    /// A room with a probe, a "Box" child and a player of `steps` (with `extra` components on the player).
    LoadErrors Build(const std::string& steps, const std::string& extra = "") {
        LoadErrors errors;
        // `extra` is pasted right before the EffectSequence component, so it must be empty or end
        // with a comma. The empty target in onComplete stands for the room itself, whose probe
        // then records "end".
        std::string json = R"({"name": "Room", "components": [{"type": "EffectProbe"}], "children": [
            {"name": "Box", "position": [0, 0, 5], "components": [{"type": "SpriteRenderer"}]},
            {"name": "Player", "components": [)" +
                           extra + R"({"type": "EffectSequence", "steps": )" + steps +
                           R"(, "onComplete": [{"target": "", "method": "Mark", "arg": "end"}]}]}]})";
        root = engine.Templates().InstantiateJson(json, "effects.json", nullptr, errors);
        if (root) {
            probe = root->GetComponent<EffectProbe>();
            player = root->GetTransform().Find("Player")->GetGameObject().GetComponent<EffectSequence>();
        }
        return errors;
    }

    // ASSERT macros need a function that returns void, hence this wrapper around Build. A failed
    // ASSERT leaves only this function; the calling test goes on.
    void BuildOk(const std::string& steps, const std::string& extra = "") {
        LoadErrors errors = Build(steps, extra);
        ASSERT_TRUE(errors.Empty()) << errors.Joined();
        ASSERT_TRUE(player);
    }

    Transform& Box() { return *root->GetTransform().Find("Box"); }

    /// Steps until `seconds` of clock time have passed.
    void RunFor(double seconds) {
        // The small allowance absorbs rounding in the summed clock time, which could otherwise
        // cost one frame too many.
        const double until = engine.GetClock().Time() + seconds - 1e-6;
        while (engine.GetClock().Time() < until)
            engine.Step();
    }

    // Gives the first time `what` was recorded. It returns a value and so cannot use ASSERT; a
    // missing entry marks the test as failed and yields -1.
    double TimeOf(const std::string& what) const {
        for (auto& h : probe->hits)
            if (h.what == what) return h.time;
        ADD_FAILURE() << what << " never ran";
        return -1;
    }
};

constexpr double kFrame = 1.0 / 60.0;

} // namespace

TEST_F(EffectSequenceTest, StepsFollowTheirWaitsJoinsAndDelays) {
    // The move runs from 0 to 0.5 and b follows it. The wait runs from 0.5 to 0.75, but its
    // "wait": false lets the next step start along with it, so c comes at 0.5 + 0.1 = 0.6 and d
    // right after. The play ends with its longest step, at 0.75.
    BuildOk("[" + Call("a") + R"(,
        {"kind": "move", "target": "Box", "to": [2, 0], "duration": 0.5, "ease": "Linear"},)" +
            Call("b") + R"(,
        {"kind": "wait", "duration": 0.25, "wait": false},
        {"kind": "callbacks", "delay": 0.1, "calls": [{"target": "", "method": "Mark", "arg": "c"}]},)" +
            Call("d") + "]");
    player->Play();
    // A step due at the start runs within Play.
    ASSERT_EQ(probe->Names(), std::vector<std::string>{"a"});
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Duration(), 0.75f, 1e-5);
    RunFor(1);

    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"a", "b", "c", "d", "end"}));
    struct Case {
        const char* what;
        double time;
    } cases[] = {{"b", 0.5}, {"c", 0.6}, {"d", 0.6}, {"end", 0.75}};
    // A step runs on the first frame at or after its due time, so it may be up to one frame late.
    for (auto& c : cases)
        EXPECT_NEAR(TimeOf(c.what), c.time, kFrame + 1e-4) << c.what;
    // The step after the move waits for it to end; the one joined to the wait does not.
    EXPECT_FLOAT_EQ(probe->hits[1].boxX, 2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Box().LocalPosition(), (Vec3{2, 0, 5}));
}

TEST_F(EffectSequenceTest, ShakeStrengthIsScaledByTheIntensityOfThePlay) {
    // Without fading out the shake keeps its full strength to the end, so its widest swing can be
    // compared with strength times intensity: 0.4 * 2.5 = 1 for the last round, and no movement at
    // all for 0.
    BuildOk(R"([{"kind": "shake", "target": "Box", "strength": 0.4, "duration": 1, "vibrato": 10,
                 "fadeOut": false}])");
    for (float intensity : {0.f, 0.5f, 1.f, 2.5f}) {
        // The swing is measured from the origin, so each round has to start there.
        Box().SetLocalPosition({0, 0, 5});
        player->Play({0, 0, 0}, intensity);
        float widest = 0;
        // 70 frames are about 1.17 s, enough for the 1 s shake to end and put the box back.
        for (int i = 0; i < 70; ++i) {
            engine.Step();
            Vec3 p = Box().LocalPosition();
            widest = std::max(widest, std::hypot(p.x, p.y));
            EXPECT_FLOAT_EQ(p.z, 5);
        }
        EXPECT_NEAR(widest, 0.4f * intensity, 1e-3) << intensity;
        EXPECT_NEAR(Box().LocalPosition().x, 0, 1e-5) << "a shake ends where it began";
    }
}

TEST_F(EffectSequenceTest, SoundStepPlaysOnThePlayersSourceAndTheNextStepWaitsForIt) {
    BuildOk(R"([{"kind": "sound", "clip": "sounds/tap.wav", "volume": 0.5, "pitch": [0.9, 1.1]},)" +
            Call("after") + "]");
    GameObject& go = player->GetGameObject();
    // The player starts without an AudioSource; the sound step adds one to the player's object
    // when it runs.
    ASSERT_FALSE(go.GetComponent<AudioSource>());
    player->Play();
    AudioSource* source = go.GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(engine.Audio().PlayingCount(), 1);
    EXPECT_GE(source->Pitch(), 0.9f);
    EXPECT_LE(source->Pitch(), 1.1f);

    // Asked of the player instead of written as a number, so the test holds for whatever length
    // the sound file has.
    const double length = player->Duration();
    ASSERT_GT(length, 0);
    RunFor(length + 0.1);
    EXPECT_NEAR(TimeOf("after"), length, kFrame + 1e-4);
    EXPECT_EQ(engine.Audio().PlayingCount(), 0);
}

TEST_F(EffectSequenceTest, AnimatorStepsSetTriggersAndBools) {
    // Ends with a comma because Build puts it in front of the player's own component.
    const std::string animator = R"({"type": "Animator", "controller": {
        "parameters": {"Open": "trigger", "Lit": "bool"}, "entry": "Idle",
        "states": {"Idle": {}, "Opened": {}},
        "transitions": [{"from": "Idle", "to": "Opened", "when": "Open"}]}},)";
    BuildOk(
        R"([{"kind": "animator", "trigger": "Open"}, {"kind": "animator", "bool": "Lit", "value": true}])",
        animator);
    Animator* a = player->GetComponent<Animator>();
    // Lets the animator enter Idle first, since the transition on the trigger starts from that
    // state.
    engine.Step();
    ASSERT_TRUE(a->IsInState("Idle"));
    player->Play();
    // The steps set the parameters within Play, but the animator changes state only when the
    // engine steps.
    engine.Step();
    EXPECT_TRUE(a->IsInState("Opened"));
    EXPECT_TRUE(a->GetBool("Lit"));
}

TEST_F(EffectSequenceTest, PositionActivationFadeAndTintSteps) {
    // The fade runs from 0 to 0.2 and the tint from 0.2 to 0.4. They must not overlap, because the
    // tint's target colour has an alpha of its own and would pull against the fade's 0.25.
    BuildOk(R"([{"kind": "position", "target": "Box"},
                {"kind": "deactivate", "target": "Player"},
                {"kind": "fade", "target": "Box", "to": 0.25, "duration": 0.2, "wait": false},
                {"kind": "color", "target": "Box", "to": [1, 0, 0, 1], "delay": 0.2, "duration": 0.2}])");
    // Deactivating the player's own object does not stop the play.
    player->Play({3, 4, 0}, 1);
    // The position step moves the box to the place given to Play but keeps its depth: z stays 5
    // although the place has z 0.
    EXPECT_EQ(Box().Position(), (Vec3{3, 4, 5}));
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    RunFor(0.2);
    auto* sprite = Box().GetGameObject().GetComponent<SpriteRenderer>();
    EXPECT_NEAR(sprite->GetColor().a, 0.25f, 1e-4);
    RunFor(0.25);
    Color c = sprite->GetColor();
    EXPECT_NEAR(c.r, 1, 1e-4);
    EXPECT_NEAR(c.g, 0, 1e-4);
    EXPECT_EQ(probe->Names(), std::vector<std::string>{"end"});
}

TEST_F(EffectSequenceTest, PlayingAgainRestartsFromTheFirstStepAndKillsTheOldTweens) {
    BuildOk("[" + Call("start") +
            R"(, {"kind": "move", "target": "Box", "to": [2, 0], "duration": 1, "ease": "Linear"}])");
    player->Play();
    RunFor(0.5);
    // Half of the 1 s move from 0 to 2. The second play starts here at x = 1, so half a second
    // later it is at 1.5; the first tween, had it lived on, would have brought the box to 2 by
    // then.
    ASSERT_NEAR(Box().LocalPosition().x, 1, 0.05);
    player->Play();
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"start", "start"}));
    // Where the first move would have ended, the second is halfway from where it took over.
    RunFor(0.5);
    EXPECT_NEAR(Box().LocalPosition().x, 1.5, 0.05);
    RunFor(0.6);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"start", "start", "end"}));
    // The first play would have ended at 1.0. The single "end" at 0.5 + 1 = 1.5 belongs to the
    // second.
    EXPECT_NEAR(TimeOf("end"), 1.5, 2 * kFrame);
}

TEST_F(EffectSequenceTest, DestroyingATargetOrThePlayerMidPlayIsSafe) {
    struct Case {
        bool destroyPlayer;
        // With the box gone its steps have nothing to move, yet the play goes on to its last step
        // and end callback. With the player gone nothing more is called. The probe sits on the
        // room, so it can be read in both cases.
        std::vector<std::string> heard;
    } cases[] = {{false, {"late", "end"}}, {true, {}}};
    for (auto& c : cases) {
        BuildOk(R"([{"kind": "shake", "target": "Box", "strength": 1, "duration": 0.5, "wait": false},
                    {"kind": "punch", "target": "Box", "property": "scale", "strength": 0.5, "duration": 0.5},)" +
                Call("late") + "]");
        player->Play();
        RunFor(0.2);
        if (c.destroyPlayer)
            player->GetGameObject().Destroy();
        else
            Box().GetGameObject().Destroy();
        RunFor(0.6);
        EXPECT_EQ(probe->Names(), c.heard) << c.destroyPlayer;
        // The next case builds a room of its own, so this one is removed first.
        root->Destroy();
        engine.Step();
    }
}

TEST_F(EffectSequenceTest, StopEndsThePlayWithoutItsEndCallbacks) {
    BuildOk(R"([{"kind": "wait", "duration": 0.3},)" + Call("late") + "]");
    player->Play();
    RunFor(0.1);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    // Runs well past 0.3 s, when "late" would have been due had the play gone on.
    RunFor(0.5);
    EXPECT_TRUE(probe->hits.empty());
    // The data-callable Play reaches the player through messages and callback lists.
    EXPECT_EQ(player->GetGameObject().SendMessage("Play"), 1);
    RunFor(0.4);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"late", "end"}));
}

TEST_F(EffectSequenceTest, BadStepsAreLoadErrorsNamingTheStepAndKey) {
    struct Case {
        const char* steps;
        const char* message;
    } cases[] = {
        {R"([{"kind": "wait", "duration": 1}, {"kind": "jump"}])", "step 1: unknown kind 'jump'"},
        {R"([{"kind": "move", "to": [1, 0], "duraton": 1}])",
         "step 0: unknown key 'duraton' for a move step"},
        {R"([{"kind": "shake", "strength": 1, "elasticity": 1}])", "step 0: unknown key 'elasticity'"},
        {R"([{"kind": "move", "duration": 1}])", "step 0: a move step needs \"to\" or \"by\""},
        {R"([{"kind": "move", "to": [1, 0], "by": [1, 0]}])", "step 0: 'to': give either"},
        {R"([{"kind": "rotate", "to": 90, "ease": "OutWobble"}])", "step 0: 'ease': expected an ease name"},
        {R"([{"kind": "scale", "to": 2, "delay": -1}])", "step 0: 'delay': must not be negative"},
        {R"([{"kind": "wait", "duration": 1}, {"kind": "move", "target": "Nowhere", "to": [1, 0]}])",
         "step 1: reference 'Nowhere' does not resolve"},
        {R"([{"kind": "fade", "to": 0}])", "step 0: object 'Player' has no canvas group"},
        {R"([{"kind": "animator", "trigger": "Go"}])", "step 0: object 'Player' has no Animator"},
        {R"([{"kind": "animator", "target": "Box"}])", "step 0: an animator step needs either"},
        {R"([{"kind": "sound", "clip": "sounds/none.wav"}])", "sounds/none.wav"},
        {R"([{"kind": "callbacks", "calls": [{"target": "", "method": "Nope"}]}])",
         "step 0: no component of object 'Room' has a method 'Nope'"},
        {R"([{"kind": "punch", "property": "rotation", "strength": [1, 1]}])",
         "step 0: 'strength': a rotation"},
        {R"({"kind": "wait"})", "expected an array of steps"},
    };
    for (auto& c : cases) {
        LoadErrors errors = Build(c.steps);
        // One bad step fails the whole template, so no room is left behind to clean up before the
        // next case.
        EXPECT_FALSE(root) << c.steps;
        EXPECT_NE(errors.Joined().find(c.message), std::string::npos) << c.steps << "\n" << errors.Joined();
        EXPECT_NE(errors.Joined().find("EffectSequence.steps"), std::string::npos) << errors.Joined();
    }
}
