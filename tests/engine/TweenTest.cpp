/*
 * Checks tweens, which move a value from a start to an end over time, from the easing curves up to
 * whole sequences. The plain tests call easing and curve functions directly, without an engine.
 * The fixture tests start tweens on an object or on local variables, run the engine for an exact
 * number of fixed steps and compare the values with ones worked out by hand, mostly with linear
 * easing so that half the time means half the way. Tweens capture locals by reference, so those
 * must outlive the steps in which the tween runs. The last test reads easings and curves from JSON
 * fields.
 */
#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace eng;

namespace {

/// An engine with one object whose transform the tweens move; one Step is 1/60 s.
struct TweenFixture : ::testing::Test {
    // Members are initialised in the order they are declared, and each of these three uses the one
    // before it, so the order must stay.
    Engine engine;
    GameObject* go = engine.GetScene().CreateObject("Box");
    Transform& tr = go->GetTransform();

    // Rounds instead of cutting off, because a product such as 1.0 / 60 * 60 may land just below a
    // whole number and would lose a frame. Half a second is 30 steps.
    void Seconds(double s) { engine.Run(int(std::lround(s * 60))); }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

/// Stand-ins for the renderers, canvas groups and UI rectangles the shortcuts work on.
struct FakeSprite : Object {
    Color color = Color::White();
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
};
// Has no base class: the shortcuts find these types by the names of their getter and setter, so
// Fade works with an Alpha pair here and a Color pair on the sprite.
struct FakeGroup {
    float alpha = 1;
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};
struct FakeRect {
    Vec2 pos;
    Vec2 AnchoredPosition() const { return pos; }
    void SetAnchoredPosition(Vec2 p) { pos = p; }
};

} // namespace

TEST(Tween, EasesStartAtZeroAndEndAtOne) {
    // Steps through the enum by number, so the values from Linear up to Count must have no gaps.
    for (int i = Ease::Linear; i < Ease::Count; ++i) {
        auto e = Ease::Type(i);
        EXPECT_NEAR(Ease::Evaluate(e, 0), 0, 1e-5) << Ease::Name(e);
        EXPECT_NEAR(Ease::Evaluate(e, 1), 1, 1e-5) << Ease::Name(e);
        EXPECT_EQ(Ease::FromName(Ease::Name(e)), e);
    }
    // A misspelt name gives an empty result, not the closest match.
    EXPECT_FALSE(Ease::FromName("OutBackk"));
}

TEST(Tween, EaseKnownMidValues) {
    struct Case {
        Ease::Type ease;
        // The values follow the standard formulas. InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375,
        // and InExpo at 0.5 is 2^-5 = 0.03125. In and Out mirror each other, so at 0.5 each such
        // pair adds up to 1, as in 0.25 and 0.75 for Quad.
        float t, want;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Ease::Evaluate(c.ease, c.t), c.want, 1e-4) << Ease::Name(c.ease);
    EXPECT_LT(Ease::Evaluate(Ease::InOutBack, 0.2f), 0) << "InOutBack dips below the start";
}

TEST(Tween, UnsetEaseFollowsTheDefault) {
    EXPECT_EQ(Ease::Default(), Ease::OutQuad);
    // With OutQuad as the default, half time gives 1 - 0.5^2 = 0.75.
    EXPECT_FLOAT_EQ(Ease::Evaluate(Ease::Unset, 0.5f), 0.75f);
    Ease::SetDefault(Ease::Linear);
    EXPECT_FLOAT_EQ(Ease::Evaluate(Ease::Unset, 0.5f), 0.5f);
    // The default is shared by the whole process. Tests that leave the ease unset, and the first
    // check here, expect OutQuad, so it has to be put back.
    Ease::SetDefault(Ease::OutQuad);
}

TEST(Tween, CurveThroughKeysAndFromJson) {
    AnimationCurve lin({{0, 0}, {1, 2}, {2, 0}}, AnimationCurve::Tangents::Linear);
    EXPECT_NEAR(lin.Evaluate(0.5f), 1, 1e-5);
    EXPECT_NEAR(lin.Evaluate(1.5f), 1, 1e-5);
    EXPECT_NEAR(lin.Evaluate(-1), 0, 1e-5) << "held flat before the first key";
    EXPECT_NEAR(lin.Evaluate(3), 0, 1e-5);

    AnimationCurve smooth;
    ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse("[[0, 0], [0.5, 1], [1, 0]]"), smooth));
    EXPECT_NEAR(smooth.Evaluate(0.5f), 1, 1e-5) << "passes through its keys";
    // The straight line between the smooth curve's first two keys is at 0.8 when the time is 0.4.
    // The linear curve has double the times and heights, so its value at 0.8, which is 1.6, halved
    // gives the same 0.8.
    EXPECT_GT(smooth.Evaluate(0.4f), lin.Evaluate(0.8f) / 2) << "smooth keys bulge above the straight line";

    std::string error;
    // In turn: no keys, an empty list, a key without a value, a value that is not a number, and an
    // unknown kind of tangent.
    for (const char* bad :
         {"{}", "[]", "[[0]]", "[[0, \"a\"]]", "{\"tangents\": \"wavy\", \"keys\": [[0,0]]}"}) {
        AnimationCurve c;
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(bad), c, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(TweenFixture, DelayThenDurationThenRemoved) {
    int starts = 0, completes = 0, kills = 0;
    Tween t = tw::MoveX(tr, 10, 1)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f)
                  .OnStart([&] { ++starts; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    tr.SetLocalPosition({2, 0, 0}); // the start value is read when the delay is over
    Seconds(0.5);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(tr.Position().x, 2, 1e-4);
    Seconds(0.5);
    // Half of the way from 2 to 10 is 6. Had the start been read when the tween was made, it would
    // be 5.
    EXPECT_NEAR(tr.Position().x, 6, 1e-3);
    EXPECT_TRUE(t.IsPlaying());
    // One second has gone by since the start, but the delay does not count as elapsed time.
    EXPECT_NEAR(t.Elapsed(), 0.5, 1e-4);
    Seconds(0.5);
    EXPECT_NEAR(tr.Position().x, 10, 1e-5);
    EXPECT_EQ(completes, 1);
    // The kill callback also runs when a tween ends by itself, not just when it is killed.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    Seconds(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0);
}

TEST_F(TweenFixture, LoopTypes) {
    struct Case {
        LoopType type;
        // Half way through the second pass, Restart runs from 0 to 1 again, Yoyo runs back from 1
        // to 0, and Incremental goes on from 1 to 2. That gives 0.5, 0.5 and 1.5.
        float atHalfOfSecond, atEnd;
    } cases[] = {
        {LoopType::Restart, 0.5f, 1},
        {LoopType::Yoyo, 0.5f, 0},
        {LoopType::Incremental, 1.5f, 2},
    };
    for (const Case& c : cases) {
        float v = 0;
        int steps = 0;
        Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(2, c.type)
                      .OnStepComplete([&] { ++steps; });
        Seconds(1.5);
        EXPECT_NEAR(v, c.atHalfOfSecond, 1e-3) << int(c.type);
        EXPECT_EQ(steps, 1);
        Seconds(0.5);
        EXPECT_NEAR(v, c.atEnd, 1e-4) << int(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(t.IsActive());
    }
    float v = 0;
    Tween endless =
        Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.25f).SetLoops(-1, LoopType::Yoyo);
    // Ten seconds make 40 passes of 0.25 s. Complete must still end a tween that has no last pass.
    Seconds(10);
    EXPECT_TRUE(endless.IsPlaying());
    endless.Complete();
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenFixture, RelativeFromAndVec2KeepsDepth) {
    tr.SetLocalPosition({2, 1, 5});
    tw::MoveX(tr, 3, 0.5f).SetRelative();
    // Waits until the first move is done and then reads its start, so x stays at 5 and y goes from
    // 1 to 5. The two-dimensional target leaves z at 5.
    tw::Move(tr, Vec2{0, 4}, 0.5f).SetRelative().SetDelay(0.5f);
    Seconds(1);
    ExpectNear(tr.Position(), {5, 5, 5});

    // From swaps the ends: y jumps to 10 and runs to the 5 it had. After one frame the default
    // ease has covered about 7 percent, so y is near 9.7.
    tw::LocalMoveY(tr, 10, 0.5f).From();
    Seconds(1.0 / 60);
    EXPECT_GT(tr.LocalPosition().y, 9) << "From starts at the given value";
    Seconds(0.5);
    EXPECT_NEAR(tr.LocalPosition().y, 5, 1e-4) << "and ends where it was";
}

TEST_F(TweenFixture, PathMovesThroughWaypoints) {
    // Segments of length 1 and 3: at constant speed, half the time is 2 units along.
    Tween t = tw::Path(tr, std::vector<Vec3>{{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    // The path is 4 long. Two units along is the whole first segment and 1 of the 3 units of the
    // second.
    ExpectNear(tr.Position(), {1, 1, 0});
    Seconds(0.5);
    ExpectNear(tr.Position(), {1, 3, 0});

    tr.SetLocalPosition({0, 0, 0});
    // Each segment gets the same share of the time whatever its length, so half time falls exactly
    // on the first waypoint.
    tw::Path(tr, std::vector<Vec3>{{1, 0, 0}, {1, 3, 0}}, 1, PathType::Linear, PathSpeed::PerSegment)
        .SetEase(Ease::Linear);
    Seconds(0.5);
    ExpectNear(tr.Position(), {1, 0, 0});

    tw::Kill(&tr);
    tr.SetLocalPosition({0, 0, 0});
    // The three points are symmetrical about x = 1, so half the curve ends at the middle one. The
    // wider tolerance leaves room for a curve length that is approximate.
    tw::Path(tr, std::vector<Vec2>{{1, 1}, {2, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    Seconds(0.5);
    ExpectNear(tr.Position(), {1, 1, 0}, 0.05f);
    Seconds(0.5);
    ExpectNear(tr.Position(), {2, 0, 0});
}

TEST_F(TweenFixture, RotateShortestWayOrBeyond360) {
    struct Case {
        RotateMode mode;
        // Fast takes the shorter way and does not wrap the result: 350 to 10 is 20 degrees forward
        // and ends at 370, and 10 to 350 is 20 back and ends at -10. FastBeyond360 keeps the full
        // two turns. LocalAxisAdd adds to the start, so 90 + 450 = 540 with 315 half way.
        float from, angle, atHalf, atEnd;
    } cases[] = {
        {RotateMode::Fast, 350, 10, 360, 370},
        {RotateMode::Fast, 10, 350, 0, -10},
        {RotateMode::FastBeyond360, 0, 720, 360, 720},
        {RotateMode::LocalAxisAdd, 90, 450, 315, 540},
    };
    for (const Case& c : cases) {
        tr.SetLocalRotation(c.from);
        tw::Rotate(tr, c.angle, 1, c.mode).SetEase(Ease::Linear);
        Seconds(0.5);
        EXPECT_NEAR(tr.LocalRotation(), c.atHalf, 1e-2) << int(c.mode) << " from " << c.from;
        Seconds(0.5);
        EXPECT_NEAR(tr.LocalRotation(), c.atEnd, 1e-2) << int(c.mode) << " from " << c.from;
    }
}

TEST_F(TweenFixture, PunchesAndShakesComeBackToTheStart) {
    tr.SetLocalPosition({1, 2, 3});
    tr.SetLocalRotation(30);
    tr.SetLocalScale({2, 2, 1});
    tw::PunchPosition(tr, {1, 0, 0}, 0.5f, 10, 1);
    tw::PunchRotation(tr, 20, 0.5f);
    tw::PunchScale(tr, {0.5f, 0.5f, 0}, 0.5f);
    float maxDx = 0;
    // Thirty steps are the full half second. The largest offset is tracked frame by frame, because
    // a punch swings and is back at zero by the end.
    for (int i = 0; i < 30; ++i) {
        engine.Step();
        maxDx = std::max(maxDx, tr.LocalPosition().x - 1);
    }
    EXPECT_GT(maxDx, 0.3f) << "the punch moved it";
    ExpectNear(tr.LocalPosition(), {1, 2, 3});
    EXPECT_NEAR(tr.LocalRotation(), 30, 1e-3);
    ExpectNear(tr.LocalScale(), {2, 2, 1});

    tw::ShakePosition(tr, 0.5f, 0.5f);
    tw::ShakeRotation(tr, 0.5f, 15);
    Seconds(0.25);
    // The test does not predict where a shake is half way, only that it has moved; the end must
    // match the start again.
    EXPECT_GT((tr.LocalPosition() - Vec3{1, 2, 3}).Length(), 1e-3f);
    Seconds(0.25);
    ExpectNear(tr.LocalPosition(), {1, 2, 3});
    EXPECT_NEAR(tr.LocalRotation(), 30, 1e-3);
}

TEST_F(TweenFixture, KillCompleteAndIsTweeningByTarget) {
    GameObject* other = engine.GetScene().CreateObject("Other");
    int completes = 0;
    tw::MoveX(tr, 10, 1).OnComplete([&] { ++completes; });
    tw::ScaleX(tr, 3, 1).OnComplete([&] { ++completes; });
    Tween keep = tw::MoveX(other->GetTransform(), 5, 1);
    Seconds(0.5);
    EXPECT_TRUE(tw::IsTweening(&tr));
    // Complete returns how many tweens it ended. The tween on the other object is not counted, as
    // tweens are found by target.
    EXPECT_EQ(tw::Complete(&tr), 2);
    EXPECT_EQ(completes, 2);
    EXPECT_NEAR(tr.Position().x, 10, 1e-5);
    EXPECT_NEAR(tr.LocalScale().x, 3, 1e-5);
    EXPECT_FALSE(tw::IsTweening(&tr));

    tw::MoveY(tr, 4, 1).OnComplete([&] { ++completes; });
    // Killed before the first step, so y has not moved from 0.
    EXPECT_EQ(tw::Kill(&tr), 1);
    Seconds(1);
    EXPECT_EQ(completes, 2) << "a plain kill does not complete";
    EXPECT_NEAR(tr.Position().y, 0, 1e-5);
    EXPECT_FALSE(keep.IsActive()) << "the other object's tween ran to its end meanwhile";
    EXPECT_NEAR(other->GetTransform().Position().x, 5, 1e-5);

    tw::MoveY(tr, 4, 1);
    // No step has run since this tween was made, yet completing it still has to reach the end
    // value.
    EXPECT_EQ(tw::Kill(&tr, true), 1);
    EXPECT_NEAR(tr.Position().y, 4, 1e-5) << "kill with complete jumps to the end";
}

TEST_F(TweenFixture, TweensDieSilentlyWithTheirTarget) {
    // Counts completions and kills together, so zero at the end means that neither callback ran
    // for the destroyed object.
    int calls = 0;
    Tween t = tw::MoveX(tr, 10, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    // Created on the heap so that it can be deleted while its fade is still running.
    FakeSprite* sprite = new FakeSprite;
    Tween fade = tw::Fade(*sprite, 0, 1);
    Seconds(0.25);
    go->Destroy();
    delete sprite;
    EXPECT_FALSE(fade.IsActive()) << "the handle reads dead at once";
    Seconds(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0);
}

TEST_F(TweenFixture, CallbacksMayKillStartAndCompleteTweens) {
    float a = 0, b = 0, c = 0;
    // Declared ahead of the first tween because that one's callback captures it, and filled in
    // below before any step runs. The kill then happens while the engine is updating its tweens.
    Tween tb;
    Tween ta = Tween::To([&] { return a; }, [&](float x) { a = x; }, 1, 1).OnUpdate([&] {
        if (a > 0.3f) tb.Kill();
    });
    tb = Tween::To([&] { return b; }, [&](float x) { b = x; }, 1, 1);
    Tween self;
    // The handle is declared first and assigned here, so the callback can refer to the tween that
    // owns it.
    self = Tween::To([&] { return c; }, [&](float x) { c = x; }, 1, 1).OnUpdate([&] {
        if (c > 0.5f) self.Kill(true);
    });
    bool chained = false;
    // The completion comes at 1 s and the delayed call 0.1 s later, well within the 1.5 s that the
    // test runs.
    ta.OnComplete([&] { Tween::DelayedCall(0.1f, [&] { chained = true; }); });
    Seconds(0.5);
    EXPECT_FALSE(tb.IsActive());
    float frozen = b;
    EXPECT_FALSE(self.IsActive());
    EXPECT_FLOAT_EQ(c, 1) << "killing itself with complete from its own update";
    Seconds(1);
    EXPECT_FLOAT_EQ(b, frozen);
    EXPECT_TRUE(chained) << "a tween started from a completion runs";
}

TEST_F(TweenFixture, SequenceOrdersAppendJoinInsertIntervalsAndCallbacks) {
    std::vector<std::string> log;
    auto at = [&](const char* what) {
        // Notes the time in whole quarter seconds, so the expected log can be compared as exact
        // text.
        log.push_back(std::string(what) + "@" + std::to_string(std::lround(engine.GetClock().Time() * 4)));
    };
    Sequence s = Sequence::Create();
    // Before the shift, the move fills 0 to 1 s, "b" sits at 0.5 inside it, and the interval puts
    // "c" and the second move at 1.5, ending at 2. "d" is placed at 0.25. The prepended half
    // second moves these along, for a total of 2.5. The start callback is inserted after that, so
    // it stays at 0.
    s.Append(tw::MoveX(tr, 4, 1).SetEase(Ease::Linear).OnStart([&] { at("a"); }))
        .Join(Tween::DelayedCall(0.5f, [&] { at("b"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { at("c"); })
        .Append(tw::MoveX(tr, 1, 0.5f).SetRelative().SetEase(Ease::Linear))
        .Insert(0.25f, Tween::DelayedCall(0, [&] { at("d"); }))
        .PrependInterval(0.5f)
        .InsertCallback(0, [&] { at("start"); })
        .OnComplete([&] { at("end"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Seconds(1);
    EXPECT_NEAR(tr.Position().x, 2, 1e-3) << "half way through the first move";
    Seconds(1.5);
    EXPECT_NEAR(tr.Position().x, 5, 1e-3) << "the relative move starts where the first ended";
    // Times in quarter seconds; the prepended half second shifts everything placed before it by 2.
    EXPECT_EQ(log, (std::vector<std::string>{"start@0", "a@2", "d@3", "b@4", "c@8", "end@10"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, SequenceLoopsRewindChildrenAndKillTakesThemAlong) {
    Sequence yoyo = Sequence::Create();
    yoyo.Append(tw::MoveX(tr, 2, 0.5f).SetEase(Ease::Linear))
        .Append(tw::MoveY(tr, 2, 0.5f).SetEase(Ease::Linear));
    yoyo.SetLoops(2, LoopType::Yoyo);
    Seconds(1.25);
    // The first pass takes 1 s. A quarter second into the way back, the last child is being undone
    // first: y has fallen from 2 to 1 while x is still at its end.
    ExpectNear(tr.Position(), {2, 1, 0});
    Seconds(0.75);
    ExpectNear(tr.Position(), {0, 0, 0});

    int starts = 0;
    Sequence restart = Sequence::Create();
    restart.AppendCallback([&] { ++starts; })
        .Append(tw::MoveX(tr, 1, 0.5f).SetEase(Ease::Linear))
        .SetLoops(3);
    Seconds(0.75);
    // Each pass lasts 0.5 s, so 0.75 s is half way through the second, and the callback at the
    // head of the sequence has run twice.
    EXPECT_NEAR(tr.Position().x, 0.5f, 1e-3) << "the second pass starts again from the start";
    EXPECT_EQ(starts, 2);

    float v = 0;
    Tween child = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 1);
    Sequence parent = Sequence::Create();
    // Once appended, the child belongs to the sequence, so killing the parent must also stop it
    // from writing to v.
    parent.Append(child);
    engine.Step();
    parent.Kill();
    EXPECT_FALSE(child.IsActive());
    float frozen = v;
    Seconds(1);
    EXPECT_FLOAT_EQ(v, frozen);
}

TEST_F(TweenFixture, ColourAlphaAndAnchorShortcuts) {
    FakeSprite sprite;
    FakeGroup group;
    FakeRect rect;
    tw::ColorTo(sprite, Color(0, 0, 1, 1), 0.5f).SetEase(Ease::Linear);
    // Runs on the same sprite as the colour change but twice as long, so for its second half it is
    // the one tween left on that colour.
    tw::Fade(sprite, 0, 1).SetEase(Ease::Linear);
    tw::Fade(group, 0.5f, 1).SetEase(Ease::Linear);
    tw::AnchorPos(rect, {10, 20}, 1).SetEase(Ease::Linear);
    // Starts when the full move has ended and changes x alone, from 10 to 4, leaving y at 20.
    tw::AnchorPosX(rect, 4, 1).SetDelay(1).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(sprite.color.r, 0, 1e-4);
    EXPECT_NEAR(sprite.color.b, 1, 1e-4);
    Seconds(0.5);
    EXPECT_NEAR(sprite.color.a, 0, 1e-4) << "the fade ran alongside the colour change";
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
    Seconds(1);
    EXPECT_NEAR(rect.pos.x, 4, 1e-4);
    EXPECT_NEAR(rect.pos.y, 20, 1e-4);
    EXPECT_FALSE(tw::IsTweening(&sprite));
}

TEST_F(TweenFixture, UnscaledTweensIgnoreTimeScaleAndPauseHolds) {
    float scaled = 0, unscaled = 0, paused = 0;
    Tween::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1, 1);
    // SetUpdate(true) puts this tween on unscaled time, so it finishes while the time scale is 0
    // and the first tween stands still.
    Tween::To([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1, 1).SetUpdate(true);
    Tween p = Tween::To([&] { return paused; }, [&](float x) { paused = x; }, 1, 1).Pause();
    engine.GetClock().SetTimeScale(0);
    Seconds(1);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    engine.GetClock().SetTimeScale(1);
    // Paused is not dead: the tween keeps its place and can be resumed, unlike one that was
    // killed.
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsActive());
    p.Play();
    Seconds(1);
    EXPECT_FLOAT_EQ(paused, 1);
}

namespace {

/// Collects the errors a field reader reports.
struct ErrorsOnly : FieldContext {
    std::vector<std::string> errors;
    void Error(std::string m) override { errors.push_back(std::move(m)); }
    // Reading an ease or a curve needs neither objects nor assets, so the remaining overrides do
    // nothing.
    void ResolveObject(std::string, std::function<std::string(GameObject*)>) override {}
    std::shared_ptr<void> LoadAsset(std::type_index, const std::string&) override { return nullptr; }
    GameObject* Self() override { return nullptr; }
};

} // namespace

TEST(Tween, EaseAndCurveFieldsReadFromData) {
    ErrorsOnly ctx;
    Ease::Type ease = Ease::Unset;
    // The reader is given a function that returns a reference to the field, and writes the value
    // through it.
    FieldTraits<Ease::Type>::Read(
        nlohmann::json("InOutBack"), [&]() -> Ease::Type& { return ease; }, ctx);
    EXPECT_EQ(ease, Ease::InOutBack);
    FieldTraits<Ease::Type>::Read(
        nlohmann::json("Bouncy"), [&]() -> Ease::Type& { return ease; }, ctx);
    // The unknown name adds the one error; the valid name before it added none.
    EXPECT_EQ(ctx.errors.size(), 1u);

    AnimationCurve curve;
    FieldTraits<AnimationCurve>::Read(
        nlohmann::json::parse(R"({"tangents": "linear", "keys": [[0, 1], [2, 3]]})"),
        [&]() -> AnimationCurve& { return curve; }, ctx);
    // Half way between the keys (0, 1) and (2, 3) the value is 2. The error count stays at one, so
    // the curve was read without complaint.
    EXPECT_NEAR(curve.Evaluate(1), 2, 1e-5);
    EXPECT_EQ(ctx.errors.size(), 1u);
}
