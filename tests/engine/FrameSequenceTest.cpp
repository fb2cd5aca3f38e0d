/*
 * Checks routines, coroutines that the engine advances frame by frame: when each step runs, how
 * many frames each kind of wait takes, and what ends a routine. The first step runs inside
 * StartRoutine, before any further frame. The tests then run a counted number of frames and look
 * at flags, tick counters or a log stamped with frame numbers. Whether a stopped routine is really
 * torn down is seen through a local object whose destructor sets a flag.
 */
#include "engine/app/Engine.h"
#include "engine/coro/RoutineScheduler.h"
#include "engine/coro/Waits.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace eng;

namespace {

/// A component that runs its routines as members and logs each step with the frame it ran in.
struct Host : Component, RoutineUser {
    std::vector<std::string> log;

    void Say(const std::string& what) {
        log.push_back(what + "@" + std::to_string(Engine::Get().GetClock().FrameCount()));
    }
    Routine Waits(float seconds) {
        Say("begin");
        co_await WaitSeconds(seconds);
        Say("waited");
        co_await NextFrame();
        Say("next");
    }
    Routine Inner(int n) {
        Say("inner" + std::to_string(n));
        co_await NextFrame();
        Say("inner" + std::to_string(n) + " done");
    }
    Routine Outer() {
        Say("outer");
        co_await Inner(1);
        co_await Inner(2);
        Say("outer done");
    }
    Routine Throws() {
        // Waiting first moves the throw out of StartRoutine and into frame 1, where the engine is
        // the one resuming the routine.
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
    Routine CatchesNested() {
        try {
            co_await Throws();
        } catch (const std::runtime_error&) {
            Say("caught");
        }
    }
    using RoutineUser::StartRoutine;
    using RoutineUser::StopAllRoutines;
};

/// Sets a flag when destroyed, to see routine frames go away.
struct Sentinel {
    bool* gone;
    ~Sentinel() { *gone = true; }
};

// The sentinel lives in the coroutine frame and the loop has no exit, so the flag turns true only
// when the frame itself is destroyed.
Routine Forever(int* ticks, bool* gone) {
    Sentinel s{gone};
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

struct FrameSequenceFixture : ::testing::Test {
    // The declaration order matters: the object is created in the engine's scene, and the host is
    // added to that object.
    Engine engine;
    GameObject* go = engine.GetScene().CreateObject("Host");
    Host* host = go->AddComponent<Host>();
};

} // namespace

TEST_F(FrameSequenceFixture, FirstStepRunsAtOnceAndWaitsCountFrames) {
    RoutineHandle h = host->StartRoutine(host->Waits(1));
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin@0"}));
    // One second is 60 frames here: after 59 only the first step has run, frame 60 ends the wait,
    // and NextFrame resumes in frame 61.
    engine.Run(59);
    EXPECT_EQ(host->log.size(), 1u);
    engine.Run(1);
    engine.Run(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin@0", "waited@60", "next@61"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(engine.Routines().Count(), 0);

    host->log.clear();
    host->StartRoutine(host->Waits(0));
    engine.Run(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"begin@61", "waited@62", "next@63"}))
        << "a zero wait still gives up a frame";
}

TEST_F(FrameSequenceFixture, ScaledAndRealSecondsAndConditions) {
    bool scaledDone = false, realDone = false, until = false, whileDone = false, tweenDone = false;
    bool flag = false;
    // A lambda coroutine reads its captures from the closure object, not from its own frame. The
    // closures are therefore named locals that outlive their routines; a temporary one would leave
    // the captures dangling.
    auto scaled = [&]() -> Routine {
        co_await WaitSeconds(0.5f);
        scaledDone = true;
    };
    auto real = [&]() -> Routine {
        co_await WaitRealSeconds(0.5f);
        realDone = true;
    };
    auto conditions = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        until = true;
        co_await WaitWhile([&] { return flag; });
        whileDone = true;
    };
    float v = 0;
    Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.25f).SetUpdate(true);
    auto tween = [&]() -> Routine {
        co_await WaitForTween(t);
        tweenDone = v == 1;
    };
    StartRoutine(*host, scaled());
    StartRoutine(*host, real());
    StartRoutine(*host, conditions());
    StartRoutine(*host, tween());
    // Time is frozen only after the routines have started, so this also covers waits that are
    // already under way.
    engine.GetClock().SetTimeScale(0);
    // Half a real second is 30 frames, plus one to spare; the quarter-second tween needs fewer.
    // Both must finish although the time scale is 0.
    engine.Run(31);
    EXPECT_FALSE(scaledDone) << "game time is frozen";
    EXPECT_TRUE(realDone);
    EXPECT_TRUE(tweenDone);
    EXPECT_FALSE(until);
    flag = true;
    // This frame passes WaitUntil and goes straight on to WaitWhile, which holds because the flag
    // is still true. It takes the next change of the flag to finish the routine.
    engine.Step();
    EXPECT_TRUE(until);
    EXPECT_FALSE(whileDone);
    flag = false;
    engine.Step();
    EXPECT_TRUE(whileDone);
    engine.GetClock().SetTimeScale(1);
    // The full 30 frames of the half second are still due, as the frozen frames counted for
    // nothing.
    engine.Run(30);
    EXPECT_TRUE(scaledDone);
}

TEST_F(FrameSequenceFixture, ConditionAlreadyMetGoesOnAtOnce) {
    bool after = false;
    auto r = [&]() -> Routine {
        // A condition that already holds, or an empty tween, does not suspend at all: the flag is
        // set without one engine step. WaitSeconds(0) differs, as it gives up a frame.
        co_await WaitFor([] { return true; });
        co_await WaitForTween(Tween());
        after = true;
    };
    StartRoutine(*host, r());
    EXPECT_TRUE(after);
}

TEST_F(FrameSequenceFixture, StopsWhenTheOwnerIsDestroyedOrDeactivated) {
    struct Case {
        const char* name;
        std::function<void(Engine&, GameObject*, Host*, RoutineHandle&)> stop;
    } cases[] = {
        {"destroy object", [](Engine&, GameObject* g, Host*, RoutineHandle&) { g->Destroy(); }},
        {"destroy component", [](Engine&, GameObject*, Host* h, RoutineHandle&) { h->Destroy(); }},
        {"deactivate", [](Engine&, GameObject* g, Host*, RoutineHandle&) { g->SetActive(false); }},
        {"deactivate parent",
         [](Engine& e, GameObject* g, Host*, RoutineHandle&) {
             GameObject* parent = e.GetScene().CreateObject("Parent");
             g->GetTransform().SetParent(&parent->GetTransform());
             // The object itself is not switched off; going inactive through its parent must stop
             // the routine just the same.
             parent->SetActive(false);
         }},
        {"stop all of the owner",
         [](Engine&, GameObject*, Host* h, RoutineHandle&) { h->StopAllRoutines(); }},
        {"stop the handle", [](Engine&, GameObject*, Host*, RoutineHandle& r) { StopRoutine(r); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool gone = false;
        int ticks = 0;
        GameObject* g = engine.GetScene().CreateObject(c.name);
        Host* h = g->AddComponent<Host>();
        RoutineHandle r = StartRoutine(*h, Forever(&ticks, &gone));
        engine.Step();
        // One tick came from StartRoutine and one from the step. A routine still alive after the
        // stop would reach 5 in the three frames that follow.
        EXPECT_EQ(ticks, 2);
        c.stop(engine, g, h, r);
        engine.Run(3);
        EXPECT_TRUE(gone) << "the frame is destroyed";
        EXPECT_FALSE(r.IsRunning());
        EXPECT_EQ(ticks, 2) << "no step after the stop";
    }
    go->SetActive(false);
    bool gone = false;
    int ticks = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(StartRoutine(*host, Forever(&ticks, &gone)).IsRunning())
        << "an inactive owner starts nothing";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("inactive"), std::string::npos);
    // Calling Forever only creates the routine; its body waits to be started, so a refused start
    // leaves the counter at 0.
    EXPECT_EQ(ticks, 0);
}

TEST_F(FrameSequenceFixture, NestedRoutinesRunInOrder) {
    host->StartRoutine(host->Outer());
    engine.Run(3);
    // Awaiting a routine costs no frame of its own: Inner(2) begins in the frame where Inner(1)
    // ends, and Outer finishes together with Inner(2).
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer@0", "inner1@0", "inner1 done@1", "inner2@1",
                                                   "inner2 done@2", "outer done@2"}));
}

TEST_F(FrameSequenceFixture, ExceptionStopsOnlyItsRoutine) {
    bool gone = false;
    int ticks = 0;
    RoutineHandle bad = host->StartRoutine(host->Throws());
    RoutineHandle caught = host->StartRoutine(host->CatchesNested());
    RoutineHandle other = host->StartRoutine(Forever(&ticks, &gone));
    testing::internal::CaptureStderr();
    engine.Run(2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("broken step"), std::string::npos) << err;
    EXPECT_NE(err.find("Host"), std::string::npos) << "the report names the owner";
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_FALSE(caught.IsRunning());
    EXPECT_EQ(host->log, (std::vector<std::string>{"caught@1"}))
        << "a nested exception reaches the awaiting routine";
    EXPECT_TRUE(other.IsRunning());
    // One tick at the start and one in each of the two frames: the throw in frame 1 did not
    // disturb this routine.
    EXPECT_EQ(ticks, 3);
}

TEST_F(FrameSequenceFixture, RoutineStoppingItselfRunsNoFurther) {
    RoutineHandle self;
    int steps = 0;
    auto r = [&]() -> Routine {
        ++steps;
        // The first step runs inside StartRoutine, before self is assigned. This wait makes sure
        // the handle is set when the routine uses it.
        co_await NextFrame();
        ++steps;
        StopRoutine(self);
        // The routine is not resumed from this wait once it has been stopped, so the count stays
        // at 2 over the remaining frames.
        co_await NextFrame();
        ++steps;
    };
    self = StartRoutine(*host, r());
    engine.Run(4);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}
