/*
 * Plays short text scripts against a real engine and checks the status, the message and the input
 * events that come out. The fixture parses a script and hands its lines to the runner, whose hooks
 * write to a log instead of driving a real pointer. Two kinds of bad outcome are told apart: Error
 * for a script that is malformed or points off the screen, Failed for one whose expectation or
 * object is not met. Command line parsing is tested at the end on its own.
 */
#include "app/ScriptRunner.h"

#include "app/CommandLine.h"
#include "engine/app/Engine.h"

#include <gtest/gtest.h>

using namespace vr;
using Status = ScriptRunner::Status;

namespace {

/// A runner whose input hooks write what they were asked into a log.
struct Fixture {
    eng::Engine engine;
    // Declared after the engine it is built from, so it is constructed later and destroyed
    // earlier.
    ScriptRunner runner{engine};
    std::vector<std::string> log;
    // The hooks capture this, so a Fixture has to stay where it was built; a copy's hooks would
    // still write to the first one's log.
    Fixture() {
        runner.hooks.pointerDown = [this](eng::Vec2 p) { log.push_back(fmt(p, "down")); };
        runner.hooks.pointerMove = [this](eng::Vec2 p) { log.push_back(fmt(p, "move")); };
        runner.hooks.pointerUp = [this] { log.push_back("up"); };
        // One world unit is 100 pixels with no offset or flip, so an object at (2, 3) is touched
        // at 200,300. screenToWorld is the exact inverse.
        runner.hooks.worldToScreen = [](eng::Vec3 w) {
            return std::optional(eng::Vec2{w.x * 100, w.y * 100});
        };
        runner.hooks.screenToWorld = [](eng::Vec2 s) {
            return std::optional(eng::Vec3{s.x / 100, s.y / 100, 0});
        };
    }
    // The casts cut off the fraction, so a drag step at 233.33 is logged as 233 and one at 266.67
    // as 266.
    static std::string fmt(eng::Vec2 p, const char* what) {
        return std::string(what) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
    // A parse error becomes an Error result and the runner is not started, so callers check both
    // stages in the same way.
    ScriptRunner::Result Play(const std::string& text) {
        std::vector<ScriptLine> lines;
        std::string error;
        if (!Script::Parse(text, lines, error)) return ScriptRunner::Error(error);
        return runner.Run(lines);
    }
};

} // namespace

TEST(ScriptRunner, BadLinesAreRejectedBeforeAnythingPlays) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"tap 1,1\nfly away\n", "line 2: unknown action 'fly'"},
        {"wait\n", "line 1: 'wait' — expected: wait SECONDS"},
        {"expect text /A \"unclosed\n", "line 1: unterminated quoted text"},
        {"drag /A sideways 3\n", "expected 'to' or 'by'"},
        {"wait soon\n", "expected seconds"},
    };
    for (const Case& c : cases) {
        Fixture f;
        auto r = f.Play(c.script);
        EXPECT_EQ(r.status, Status::Error) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
}

TEST(ScriptRunner, GesturesGoThroughTheInputHooksFrameByFrame) {
    Fixture f;
    eng::GameObject* box = f.engine.GetScene().CreateObject("Box");
    box->GetTransform().SetPosition({2, 3, 0});
    auto r = f.Play("# a comment\ntap /Box\ndrag Box by 1 0 over 0.05\nwait 0.5\n");
    ASSERT_EQ(r.status, Status::Ok) << r.message;
    std::vector<std::string> want{"down 200,300", "up", "down 200,300", "move 250,300", "move 300,300",
                                  "move 300,300", "up"};
    // 0.05 s is three frames: the drag never takes fewer than two steps.
    want = {"down 200,300", "up", "down 200,300", "move 233,300", "move 266,300", "move 300,300", "up"};
    EXPECT_EQ(f.log, want);
    // The tap takes two frames (down, up), the drag five (down, three moves, up) and the wait 0.5
    // s * 60 = 30.
    EXPECT_EQ(f.engine.GetClock().FrameCount(), 2u + 5u + 30u);
}

// A finger touches only the screen: a gesture at a point beyond its edges is a script error naming the line,
// and nothing of it is played.
TEST(ScriptRunner, GesturesOffTheScreenAreScriptErrors) {
    // At 100 pixels a unit the screen spans 5.4 by 9.6 units. 'tap 6,1' lands at x = 600, and the
    // drag by 4 from x = 2 ends there too. The circle round (1, 1) starts and ends on the screen,
    // but its radius of about 2.24 carries it to x = -1.24 on the way.
    const char* scripts[] = {
        "tap 6,1\n",         "wait 0\npress -0.1,1\n",      "hold 1,9.7 1\n",
        "drag Box by 4 0\n", "drag Box to 2,-1 over 0.1\n", "drag Box around 1,1 by 360\n"};
    for (const char* script : scripts) {
        Fixture f;
        f.engine.GetScene().CreateObject("Box")->GetTransform().SetPosition({2, 3, 0});
        auto r = f.Play(script);
        EXPECT_EQ(r.status, Status::Error) << script;
        const std::string line = std::string(script).starts_with("wait") ? "line 2: " : "line 1: ";
        EXPECT_TRUE(r.message.starts_with(line)) << r.message;
        EXPECT_NE(r.message.find("outside the 540x960 screen"), std::string::npos) << r.message;
        // Not even the pointer down is logged, although the box where each drag starts is on the
        // screen.
        EXPECT_TRUE(f.log.empty()) << script;
    }
    Fixture f;
    EXPECT_EQ(f.Play("tap 5.39,9.59\ntap 0,0\n").status, Status::Ok) << "points up to the edges are on it";
}

TEST(ScriptRunner, FailedExpectationsNameTheirLine) {
    Fixture f;
    f.engine.GetScene().CreateObject("Shown");
    f.engine.GetScene().CreateObject("Hidden")->SetActive(false);
    // The inactive object is still found by its path; only its state differs, so 'expect inactive'
    // can pass.
    EXPECT_EQ(f.Play("expect active /Shown\nexpect inactive /Hidden\n").status, Status::Ok);
    auto r = f.Play("expect active /Shown\nexpect active /Hidden\n");
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_EQ(r.message, "line 2: expect active /Hidden: '/Hidden' is not active");
    r = f.Play("tap /Nowhere\n");
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_NE(r.message.find("no object '/Nowhere'"), std::string::npos);
}

TEST(CommandLine, OptionsAndTheirErrors) {
    std::string e;
    auto ok = CommandLine::Parse({"--headless", "--frames", "60", "--screenshot", "out.png", "--seed", "7",
                                  "--room", "classic:3", "--size", "720x1280"},
                                 e);
    ASSERT_TRUE(ok) << e;
    EXPECT_TRUE(ok->headless);
    EXPECT_EQ(ok->frames, 60);
    EXPECT_EQ(*ok->seed, 7u);
    EXPECT_EQ(ok->width, 720);
    // In turn: a missing value, a value that is no number, a room without its number, a room
    // number of 0, a size without a height, and an unknown option.
    const std::vector<std::vector<std::string>> bad{{"--frames"},          {"--frames", "x"},
                                                    {"--room", "classic"}, {"--room", "classic:0"},
                                                    {"--size", "9"},       {"--fly"}};
    for (auto& args : bad)
        EXPECT_FALSE(CommandLine::Parse(args, e)) << args[0];
}
