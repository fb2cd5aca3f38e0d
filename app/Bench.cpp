/*
 * Times the game's start-up, frames, template loads, physics and room loads, and prints a table
 * row for each figure, compared with a target where one is set. RunBench runs the workloads in
 * turn; most build a headless engine, collect raw samples while stepping it, reduce them with
 * Summarise and hand a Row to Table. Start-up times and memory figures need a fresh process, so
 * StartChild runs the game binary again, RunBenchChild carries out the named mode, and one line on
 * a pipe brings the figures back to FinishChild. BenchProbe has to be registered before the motion
 * scene is built, and the many-loads child starts after the start-up rows and is collected last.
 */
#include "app/Bench.h"

#include "app/App.h"
#include "app/BenchLoad.h"
#include "app/CommandLine.h"
#include "app/DemoController.h"
#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#ifdef VR_HAS_GAME
#include "app/GameVerbs.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "game/GameTypes.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MenuScreen.h"
#endif

#include <algorithm>
#include <box2d/box2d.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <poll.h>
#include <random>
#include <set>
#include <signal.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace vr {

// [SECTION] Statistics

BenchStats Summarise(std::vector<double> samples) {
    BenchStats s;
    s.count = samples.size();
    // No samples leaves count at 0, which Table takes as a row that has a note and no figures.
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    size_t n = samples.size();
    s.min = samples.front();
    s.max = samples.back();
    // An even count has no middle sample, so the two around the middle are averaged: of 4 sorted
    // samples these are numbers 1 and 2, counting from 0.
    s.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    // Nearest-rank percentile: 300 samples give rank 285, so index 284, and 10 samples give 9.5,
    // rounded up to 10, which is the maximum. The small subtraction keeps a product that lands a
    // hair above a whole number from being rounded up to the next rank.
    size_t rank = size_t(std::ceil(0.95 * double(n) - 1e-9));
    s.p95 = samples[std::clamp<size_t>(rank, 1, n) - 1];
    return s;
}

namespace {

using Json = nlohmann::json;
using BenchClock = std::chrono::steady_clock;

// StartChild puts the pipe on this descriptor and also passes the number as text; RunBenchChild
// refuses to run when the two disagree.
constexpr int kReportFd = 3; // the pipe a child process reports on
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Milliseconds from a to b, positive when b is the later one.
double MsBetween(BenchClock::time_point a, BenchClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// [SECTION] The bench's own component

/// A small component for the bench's objects: it keeps a turning angle each frame and counts animation
/// events.
class BenchProbe : public eng::Component {
public:
    // The motion scene names this type in its JSON, so registration has to come before MotionBench
    // builds it.
    static void Register(eng::Registry& r) {
        r.Add<BenchProbe>("BenchProbe").Field("spin", &BenchProbe::_spin).Method("Ping", &BenchProbe::Ping);
    }
    void Update() override {
        // The remainder keeps the angle within one turn however long the run lasts, so precision
        // does not fade as time adds up.
        _angle = std::fmod(_angle + _spin * eng::Engine::Get().GetClock().DeltaTime(), 360.0f);
    }
    /// Counts one animation event.
    void Ping() { ++pings; }

    // Shared by all probes, so it totals the events of the 50 animated objects. MotionBench sets
    // it to zero before it starts stepping.
    static inline long pings = 0;

private:
    float _spin = 0;
    float _angle = 0;
};

// Options shared by the workloads and the child modes; StartupChild turns headless off again for
// its window variant.
eng::EngineOptions HeadlessOptions() {
    eng::EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = true; // the drawing is part of what is measured
    o.width = kWidth;
    o.height = kHeight;
    return o;
}

// [SECTION] Timed frames

/// One frame in the engine's order, with the update part (everything but drawing) and the drawing timed
/// apart.
struct FrameTimes {
    double update = 0;
    double draw = 0;
};

// StepEnd runs after the drawing but counts as update, so the two pieces are added. With 0.2 ms
// for StepUpdate, 5 ms for StepDraw and 0.1 ms for StepEnd, the result is 0.3 ms update and 5 ms
// draw.
FrameTimes TimedStep(eng::Engine& e) {
    auto t0 = BenchClock::now();
    e.StepUpdate();
    auto t1 = BenchClock::now();
    e.StepDraw();
    auto t2 = BenchClock::now();
    e.StepEnd();
    auto t3 = BenchClock::now();
    return {MsBetween(t0, t1) + MsBetween(t2, t3), MsBetween(t1, t2)};
}

// Parallel lists with one entry for each measured frame: world and overlays are parts of the
// drawing, and frame is update plus drawing.
struct FrameSamples {
    std::vector<double> update, frame, world, overlays;
};

/// Marks the drawing with passes around the world (order 0) and the overlays, to split its time.
class DrawMarks {
public:
    explicit DrawMarks(eng::Renderer& r) : _renderer(r) {
        // The lowest possible order stamps the time before the other passes, and the highest one
        // below stamps it after them. The callbacks hold this object's address, so it has to stay
        // where it is while they are registered.
        _ids[0] = r.AddPass(std::numeric_limits<int>::min(),
                            [this](eng::Renderer&) { _at[0] = BenchClock::now(); });
        _ids[1] = r.AddPass(0, [this](eng::Renderer&) { _at[1] = BenchClock::now(); });
        _ids[2] = r.AddPass(std::numeric_limits<int>::max(),
                            [this](eng::Renderer&) { _at[2] = BenchClock::now(); });
    }
    // The renderer would otherwise go on calling callbacks that point into a destroyed object.
    // This also means the renderer has to outlive the marks.
    ~DrawMarks() {
        for (int id : _ids)
            _renderer.RemovePass(id);
    }
    // Both spans describe the latest drawn frame, so they mean something only after a frame has
    // been drawn since construction.
    double World() const { return MsBetween(_at[0], _at[1]); }
    double Overlays() const { return MsBetween(_at[1], _at[2]); }

private:
    eng::Renderer& _renderer;
    int _ids[3] = {};
    BenchClock::time_point _at[3];
};

// Steps the engine through warmup frames whose times are thrown away, then records the next ones.
// The marks are in place from the start, so warm-up and measured frames carry the same extra
// passes.
FrameSamples MeasureFrames(eng::Engine& e, int warmup, int frames) {
    DrawMarks marks(e.GetRenderer());
    for (int i = 0; i < warmup; ++i)
        TimedStep(e);
    FrameSamples s;
    for (int i = 0; i < frames; ++i) {
        FrameTimes t = TimedStep(e);
        s.update.push_back(t.update);
        s.frame.push_back(t.update + t.draw);
        // The marks hold one frame at a time, so they are read right after the step and before the
        // next one overwrites them.
        s.world.push_back(marks.World());
        s.overlays.push_back(marks.Overlays());
    }
    return s;
}

// Turns the JSON into text and sends it through the ordinary template loader, so bench scenes are
// built by the same path as scene files. Returns null on failure and fills error; on success error
// is left as it was.
eng::GameObject* BuildJson(eng::Engine& e, const Json& scene, const std::string& name, std::string& error) {
    eng::LoadErrors errors;
    eng::GameObject* root = e.Templates().InstantiateJson(scene.dump(), name, nullptr, errors);
    if (!root) error = errors.Joined();
    return root;
}

// [SECTION] Scenes

const char* const kPictures[] = {"bench/pictures/crate.svg", "bench/pictures/coin.svg",
                                 "bench/pictures/gear.svg", "bench/pictures/leaf.svg"};

Json Camera() {
    return {{"name", "Main Camera"},
            {"components",
             Json::array({{{"type", "Camera"}, {"orthographicSize", 5}, {"backgroundColor", "#1d2540"}}})}};
}

Json UiRect(float x, float y, float w, float h) {
    return {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
}

/// A canvas with 20 images, 20 texts and 20 labelled buttons.
Json StressCanvas() {
    // Each of the 20 rows adds three top-level children, an icon, a text and a button, which makes
    // the 60 elements. The button labels are nested inside their buttons and come on top of that
    // number.
    Json children = Json::array();
    for (int row = 0; row < 20; ++row) {
        // Rows are 46 apart and centred on the canvas: row 0 sits at 437 and row 19 at 437 - 874 =
        // -437. The tallest elements are 40 high, so 6 units stay free between rows.
        float y = 437 - row * 46.0f;
        children.push_back(
            {{"name", fmt::format("Icon{:02}", row)},
             {"components",
              Json::array({UiRect(-210, y, 40, 40), {{"type", "Image"}, {"picture", kPictures[row % 4]}}})}});
        children.push_back(
            {{"name", fmt::format("Score{:02}", row)},
             {"components", Json::array({UiRect(-40, y, 200, 36),
                                         {{"type", "Text"},
                                          {"text", fmt::format("Vault {} — {} coins", row, row * 37)},
                                          {"fontSize", 20},
                                          {"alignment", "MiddleLeft"}}})}});
        // Anchors from 0 to 1 with a zero size difference stretch the label over its whole button.
        // It is no raycast target, which leaves the button's own image to take the pointer.
        Json label = {{"name", "Label"},
                      {"components", Json::array({{{"type", "RectTransform"},
                                                   {"anchorMin", {0, 0}},
                                                   {"anchorMax", {1, 1}},
                                                   {"sizeDelta", {0, 0}}},
                                                  {{"type", "Text"},
                                                   {"text", fmt::format("Open {}", row + 1)},
                                                   {"fontSize", 18},
                                                   {"color", "#ffffff"},
                                                   {"alignment", "MiddleCenter"},
                                                   {"raycastTarget", false}}})}};
        children.push_back({{"name", fmt::format("Button{:02}", row)},
                            {"components", Json::array({UiRect(180, y, 150, 40),
                                                        {{"type", "Image"},
                                                         {"picture", "bench/pictures/button.svg"},
                                                         {"imageType", "Sliced"}},
                                                        {{"type", "Button"}}})},
                            {"children", Json::array({label})}});
    }
    // The reference resolution is the bench's own window size, so the layout numbers above can be
    // read as pixels of the 540x960 picture.
    return {{"name", "Canvas"},
            {"components", Json::array({{{"type", "RectTransform"}},
                                        {{"type", "Canvas"}},
                                        {{"type", "CanvasScaler"},
                                         {"uiScaleMode", "ScaleWithScreenSize"},
                                         {"referenceResolution", {kWidth, kHeight}},
                                         {"matchWidthOrHeight", 0.5}},
                                        {{"type", "GraphicRaycaster"}}})},
            {"children", children}};
}

/// `count` sprites of four pictures, looping tweens on three in ten of them and a 60-element canvas. Only the
/// sprites the rotation tweens turn are drawn turned, unless `turnAll` turns every one.
bool BuildStressScene(eng::Engine& e, bool turnAll, std::string& error, int count = 1000) {
    // A fixed seed gives the same layout on each run, so timings can be compared. Turning every
    // sprite draws a third number for each of them, so that variant's positions differ from the
    // plain layout from the second sprite on.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-2.6f, 2.6f), y(-4.8f, 4.8f), turn(0, 360);
    Json sprites = Json::array();
    for (int i = 0; i < count; ++i)
        sprites.push_back({{"name", fmt::format("Sprite{:04}", i)},
                           {"position", {x(rng), y(rng)}},
                           {"rotation", turnAll ? turn(rng) : 0.0f},
                           {"components", Json::array({{{"type", "SpriteRenderer"},
                                                        {"picture", kPictures[i % 4]},
                                                        {"sortingOrder", i % 10}}})}});
    Json scene = {{"name", "Stress"},
                  {"children", Json::array({Camera(),
                                            {{"name", "EventSystem"},
                                             {"components", Json::array({{{"type", "EventSystem"}}})}},
                                            {{"name", "Sprites"}, {"children", sprites}},
                                            StressCanvas()})}};
    eng::GameObject* root = BuildJson(e, scene, "stress scene", error);
    if (!root) return false;
    // The sprites are looked up by the name given to their holder above; renaming one without the
    // other makes the build fail here.
    eng::Transform* holder = root->GetTransform().Find("Sprites");
    if (!holder) {
        error = "the stress scene has no sprites";
        return false;
    }
    const auto& all = holder->Children();
    // Three tenths in whole numbers: 1,000 sprites give 300 tweens and 4,000 give 1,200. A count
    // below 4 gives 0, and then the loop body with its division by this number does not run.
    const int tweened = count * 3 / 10;
    for (int i = 0; i < tweened && i < int(all.size()); ++i) {
        // Spreads the tweened sprites evenly over the list instead of taking the first ones. With
        // 1,000 sprites and 300 tweens, i = 0, 1, 2, 3 pick sprites 0, 3, 6 and 10, and the last
        // pick is 996, so no sprite is picked twice.
        eng::Transform& t = *all[size_t(i) * all.size() / size_t(tweened)];
        // Five periods from 0.8 to 2.0 s keep the tweens from reaching their loop ends in the same
        // frame.
        float period = 0.8f + float(i % 5) * 0.3f;
        // The remainder by 3 deals out the tween kinds in turn: move, rotate, fade. Of 300 tweens,
        // 100 are of each kind.
        if (i % 3 == 0) {
            eng::Vec3 p = t.LocalPosition();
            eng::tw::LocalMove(t, eng::Vec2{p.x + 0.4f, p.y + 0.3f}, period)
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetEase(eng::Ease::InOutSine);
        } else if (i % 3 == 1) {
            // Each loop adds a further full turn to the last one, at constant speed, so the sprite
            // keeps spinning the same way without a jump at the loop's end. It takes twice the
            // period, 1.6 to 4.0 s.
            eng::tw::LocalRotate(t, 360, period * 2, eng::RotateMode::LocalAxisAdd)
                .SetLoops(-1, eng::LoopType::Incremental)
                .SetEase(eng::Ease::Linear);
        } else if (auto* sprite = t.GetGameObject().GetComponent<eng::SpriteRenderer>()) {
            eng::tw::Fade(*sprite, 0.25f, period).SetLoops(-1, eng::LoopType::Yoyo);
        }
    }
    return true;
}

/// 50 animated crates (two states, events each loop) and, when rigid bodies exist, 200 falling into a box.
bool BuildMotionScene(eng::Engine& e, bool bodies, std::string& error) {
    Json children = Json::array({Camera()});
    // Five rows of ten: x runs from -2.4 to 2.1 and y from 3.0 to 4.6, above the highest falling
    // body at 1.5. Each object carries a BenchProbe to receive its animation events.
    for (int i = 0; i < 50; ++i)
        children.push_back(
            {{"name", fmt::format("Animated{:02}", i)},
             {"position", {-2.4f + float(i % 10) * 0.5f, 3.0f + float(i / 10) * 0.4f}},
             {"components",
              Json::array({{{"type", "SpriteRenderer"}, {"picture", kPictures[i % 4]}},
                           {{"type", "BenchProbe"}},
                           {{"type", "Animator"}, {"controller", "bench/bob.controller.json"}}})}});
    // MotionBench passes false when no Rigidbody2D type is registered, and the scene then holds
    // the animated objects alone.
    if (bodies) {
        // The walls have a collider but no Rigidbody2D, unlike the bodies that fall between them.
        // The side walls are 0.4 wide and centred at 2.9 either way, so their inner faces are at
        // -2.7 and 2.7.
        auto wall = [](const char* name, float x, float y, float w, float h) {
            return Json{{"name", name},
                        {"position", {x, y}},
                        {"components", Json::array({{{"type", "BoxCollider2D"}, {"size", {w, h}}}})}};
        };
        children.push_back(wall("Floor", 0, -4.8f, 6, 0.4f));
        children.push_back(wall("LeftWall", -2.9f, 0, 0.4f, 10));
        children.push_back(wall("RightWall", 2.9f, 0, 0.4f, 10));
        // Twenty rows of ten, boxes on even numbers and circles on odd ones, 0.24 across. Rows are
        // 0.3 apart and columns 0.5, so no two overlap at the start, and odd rows are shifted by
        // 0.1 so that bodies do not fall in straight stacks. Body 15 is a circle in row 1, column
        // 5, at x = -2.25 + 2.5 + 0.1 = 0.35 and y = -3.9.
        for (int i = 0; i < 200; ++i) {
            Json shape = i % 2 ? Json{{"type", "CircleCollider2D"}, {"radius", 0.12f}}
                               : Json{{"type", "BoxCollider2D"}, {"size", {0.24f, 0.24f}}};
            children.push_back(
                {{"name", fmt::format("Body{:03}", i)},
                 {"position",
                  {-2.25f + float(i % 10) * 0.5f + float(i / 10 % 2) * 0.1f, -4.2f + float(i / 10) * 0.3f}},
                 {"components", Json::array({{{"type", "Rigidbody2D"}}, shape})}});
        }
    }
    return BuildJson(e, {{"name", "Motion"}, {"children", children}}, "motion scene", error) != nullptr;
}

// [SECTION] Child processes

std::optional<long> StatusKb(const char* key) {
    // Reads one figure, in kB, from the kernel's status text for this process. The key has to be
    // followed directly by a colon, so a key that is just the start of a longer name does not
    // match. A missing key or an unreadable file gives no value, and the callers choose between 0
    // and an error.
    std::ifstream in("/proc/self/status");
    std::string line;
    size_t n = std::char_traits<char>::length(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return std::nullopt;
}

/// How many shared libraries the process has mapped.
int SharedLibraryCount() {
    std::ifstream in("/proc/self/maps");
    // A library is usually mapped in several pieces, each on its own line with the same path; the
    // set counts that path once.
    std::set<std::string> libs;
    std::string line;
    while (std::getline(in, line))
        if (size_t at = line.find(".so"); at != std::string::npos && line.find('/') != std::string::npos)
            libs.insert(line.substr(line.find('/')));
    return int(libs.size());
}

// Sends one line to the parent. The newline marks the end of the report: FinishChild goes on
// reading until it sees one.
void Report(const std::string& line) {
    std::string text = line + "\n";
    // A write may take only part of the text, so the loop continues from where the last one
    // stopped.
    for (size_t at = 0; at < text.size();) {
        ssize_t n = write(kReportFd, text.data() + at, text.size() - at);
        // There is nowhere else to report a broken pipe, so the child gives up quietly and the
        // parent finds the report missing.
        if (n <= 0) return;
        at += size_t(n);
    }
}

/// What a child reported and how long from just before it was started until its report arrived.
struct ChildResult {
    // True when a complete line arrived and it begins with "ok"; otherwise error holds the reason.
    bool ok = false;
    // Set once a complete line has arrived, even one that reports an error.
    double ms = 0;
    std::string line;
    std::string error;
};

/// A child process started and not yet heard from.
struct RunningChild {
    // -1 means there is no process to wait for, because none was started or it has been collected
    // already. FinishChild then returns the error text at once.
    pid_t pid = -1;
    int fd = -1;
    BenchClock::time_point start;
    std::string error;
};

// Runs this same binary again in bench-child mode, with the write end of a new pipe on kReportFd.
// The caller owns the result and has to pass it to FinishChild, which closes the pipe and collects
// the process. On failure pid stays -1 and error says why.
RunningChild StartChild(const std::string& mode) {
    RunningChild c;
    char self[4096];
    // readlink does not write a closing zero, so one byte is held back for it and set below.
    ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0) {
        c.error = "cannot find the game binary";
        return c;
    }
    self[len] = 0;
    int fds[2];
    // Close-on-exec on both ends keeps them from leaking into the new program, and into other
    // children started while this pipe is open.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        c.error = "cannot make a pipe";
        return c;
    }
    std::string fd = std::to_string(kReportFd);
    const char* argv[] = {self, "--bench-child", mode.c_str(), fd.c_str(), nullptr};
    // Pending output is written before the fork, so the child does not start with a copy of it in
    // its buffers.
    std::fflush(nullptr);
    // Taken before the fork, so the cost of creating the process, of exec and of loading the
    // libraries is part of the measured time.
    c.start = BenchClock::now();
    pid_t pid = fork();
    if (pid == 0) {
        // dup2 gives a copy without close-on-exec, which is what lets the descriptor survive exec.
        // When the pipe already has the wanted number, dup2 would do nothing and leave the flag
        // set, so it is cleared by hand.
        if (fds[1] == kReportFd)
            fcntl(kReportFd, F_SETFD, 0);
        else
            dup2(fds[1], kReportFd);
        execv(self, const_cast<char* const*>(argv));
        // Reached only when exec fails. _exit skips the parent's exit handlers and buffers that
        // the fork copied, and the parent reports that the child exited with 127 before reporting.
        _exit(127);
    }
    // The parent has to give up its copy of the write end; otherwise the pipe would stay open
    // after the child's death and FinishChild would wait for its timeout instead of seeing the end
    // of the data.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        c.error = "cannot start a child process";
        return c;
    }
    c.pid = pid;
    c.fd = fds[0];
    return c;
}

/// Waits for the child's report line (at most `timeoutMs` from now) and for its exit.
ChildResult FinishChild(RunningChild& c, int timeoutMs = 30000) {
    ChildResult r;
    if (c.pid < 0) {
        r.error = c.error;
        return r;
    }
    pollfd p{c.fd, POLLIN, 0};
    char buf[256];
    // A line may arrive in pieces, so reading goes on until the newline is there.
    while (r.line.find('\n') == std::string::npos) {
        if (poll(&p, 1, timeoutMs) <= 0) {
            // Killing the child first makes sure that the waitpid below returns. The error set
            // here is kept, rather than being replaced by the signal's number.
            kill(c.pid, SIGKILL);
            r.error = "the child did not report";
            break;
        }
        ssize_t n = read(c.fd, buf, sizeof buf);
        // The end of the data without a newline means the child stopped early; its exit status
        // explains why further down.
        if (n <= 0) break;
        r.line.append(buf, size_t(n));
    }
    // Taken before waiting for the exit, so the child's shutdown, such as tearing down its engine,
    // does not count in its time.
    auto end = BenchClock::now();
    close(c.fd);
    int status = 0;
    // Collects the child's status; without this it would remain as a zombie process while the
    // bench runs.
    waitpid(c.pid, &status, 0);
    c.pid = -1;
    // The newline is cut off before the line is judged. "ok 45 30000 40" is a success whose
    // figures the caller parses; a line such as "error no scene" becomes the error text.
    if (size_t nl = r.line.find('\n'); nl != std::string::npos) {
        r.line.resize(nl);
        r.ok = r.line.rfind("ok", 0) == 0;
        r.ms = MsBetween(c.start, end);
        if (!r.ok) r.error = r.line;
    } else if (r.error.empty()) {
        r.error = WIFSIGNALED(status)
                      ? fmt::format("the child died of signal {}", WTERMSIG(status))
                      : fmt::format("the child exited with {} before reporting", WEXITSTATUS(status));
    }
    return r;
}

// Waits for the child to end before returning, so start-up runs follow one another and do not
// compete for the processor.
ChildResult RunChild(const std::string& mode) {
    RunningChild c = StartChild(mode);
    return FinishChild(c);
}

// Builds an engine, loads a small scene and steps one frame. The time is read before the memory
// and library figures are gathered, so that work stays out of the reported milliseconds. The
// line's order is milliseconds, peak kB, library count, as StartupBench reads it.
int StartupChild(bool window, BenchClock::time_point entered) {
    eng::EngineOptions o = HeadlessOptions();
    o.headless = !window;
    eng::Engine engine(o);
    eng::LoadErrors errors;
    if (!engine.Templates().Instantiate("bench/startup.json", nullptr, errors)) {
        Report("error " + errors.Joined());
        return 1;
    }
    engine.Step();
    double ms = MsBetween(entered, BenchClock::now());
    Report(fmt::format("ok {} {} {}", ms, StatusKb("VmHWM").value_or(0), SharedLibraryCount()));
    return 0;
}

// VmHWM is the highest memory use since the process began and does not fall again, so the stress
// scene needs a process of its own; in the bench process, earlier workloads would be included.
int MemoryChild() {
    eng::Engine engine(HeadlessOptions());
    std::string error;
    if (!BuildStressScene(engine, false, error)) {
        Report("error " + error);
        return 1;
    }
    engine.Run(120);
    auto hwm = StatusKb("VmHWM");
    if (!hwm) {
        Report("error no VmHWM in /proc/self/status");
        return 1;
    }
    Report(fmt::format("ok {}", *hwm));
    return 0;
}

#ifdef VR_HAS_GAME
// [SECTION] The game's main scene

constexpr const char* kClassicPack = "packs/classic.json";
constexpr double kLongFrame =
    0.375; // seconds a frame lasts in the many-loads run: each fixed wait takes 2-3 frames

/// Registers the game's types and asset kinds and builds the main scene, as the game binary starts.
eng::GameObject* BootMainScene(eng::Engine& e, std::string& error) {
    // The types and loaders are registered before the scene is instantiated because the scene
    // refers to them by name. The registry is shared by the whole process, while the loaders go to
    // this engine's resources.
    DemoController::Register(eng::Registry::Instance());
    RegisterGameTypes(eng::Registry::Instance());
    RegisterGameLoaders(e.GetResources());
    eng::LoadErrors errors;
    eng::GameObject* root = e.Templates().Instantiate(App::DefaultScene(), nullptr, errors);
    if (!root) error = errors.Joined();
    return root;
}

/// Counts the room loader's events as they are published.
class LoaderEvents {
public:
    // The callbacks point at this object, so it is not copyable and unsubscribes when destroyed.
    // Callers declare it after the engine, so it goes first while the bus still exists.
    explicit LoaderEvents(eng::EventBus& bus) : _bus(bus) {
        bus.Subscribe<OnLevelLoadedEvent>(this, [this](const OnLevelLoadedEvent&) { ++loaded; });
        bus.Subscribe<OnLoadingCompletedEvent>(this, [this](const OnLoadingCompletedEvent&) { ++completed; });
        bus.Subscribe<OnErrorEvent>(this, [this](const OnErrorEvent& e) { error = e.Message(); });
    }
    ~LoaderEvents() { _bus.UnsubscribeAll(this); }
    LoaderEvents(const LoaderEvents&) = delete;
    LoaderEvents& operator=(const LoaderEvents&) = delete;

    // Running totals over the object's life; TimedRoomLoad compares them with their values before
    // its request to recognise its own load.
    int loaded = 0;
    int completed = 0;
    std::string error;

private:
    eng::EventBus& _bus;
};

/// One room load sequence, frame by frame.
struct RoomLoad {
    std::vector<double> frames; // every frame from the request to the end of the sequence
    double work = 0;            // the frames from the end of the opening wait to the one that places the room
    double workUpdate = 0;      // of which everything but drawing: destroy, free, place
    int workFrames = 0;
    std::string error;
};

/// Makes a request, then steps until the load sequence ends. The load work starts in the frame whose clock
/// passes the loader's opening wait (the old room goes, unused resources are freed, the template loads on
/// its worker and is placed) and ends with the frame that publishes OnLevelLoadedEvent; frames run back to
/// back, so their sum is also the time the player waits beyond the fixed waits.
RoomLoad TimedRoomLoad(eng::Engine& e, LoaderEvents& events, const std::function<void()>& request) {
    RoomLoad r;
    eng::Clock& clock = e.GetClock();
    // The tiny allowance lets a frame count as past the wait when the summed frame times fall just
    // short of it through rounding.
    const double waitEnds = clock.Time() + LevelsController::LOAD_WAIT - 1e-6;
    const int loaded = events.loaded, completed = events.completed;
    events.error.clear();
    // The load has to be under way when the request returns, since the loader is asked whether it
    // is busy before a frame is stepped.
    request();
    LevelsController* loader = LevelsController::Instance();
    if (!loader || !loader->IsBusy()) {
        r.error = "the room loader did not start a load";
        return r;
    }
    bool placed = false;
    // Gives up after 1,800 frames, which is 30 s on the 1/60 s clock, so a stuck loader cannot
    // hang the bench.
    for (int frame = 0; frame < 60 * 30 && events.completed == completed; ++frame) {
        FrameTimes t = TimedStep(e);
        r.frames.push_back(t.update + t.draw);
        // placed still holds the state after the previous frame, so the frame that places the room
        // is counted and the ones after it are not. If the wait ends in frame 31 and the room is
        // placed in frame 33, work sums frames 31, 32 and 33.
        if (!placed && clock.Time() >= waitEnds) {
            r.work += t.update + t.draw;
            r.workUpdate += t.update;
            ++r.workFrames;
        }
        placed = events.loaded != loaded;
    }
    if (!placed)
        r.error =
            events.error.empty() ? "the room was not placed" : "the room was not placed: " + events.error;
    else if (events.completed == completed)
        r.error = "the load sequence did not end";
    return r;
}

/// Room 1 of the classic pack, asked for as the menu's play button does.
std::function<void()> RequestFirstRoom(const std::shared_ptr<LevelsPack>& pack) {
    // The function holds its own reference to the pack, because the event is given a bare pointer
    // and the request may be used many times. Index 0 is room 1.
    return [pack] { OnLevelRequestedEvent::Trigger(pack.get(), 0, pack->GetLevelPathByIndex(0)); };
}

std::shared_ptr<LevelsPack> LoadClassicPack(eng::Engine& e, std::string& error) {
    return e.GetResources().Load<LevelsPack>(kClassicPack, &error);
}

/// Start-up to the first frame that draws the menu where the player can see it: the menu's canvas on and
/// the loading screen over it no longer opaque (the game opens with that screen fading out). Also reports
/// when the fade has uncovered the menu fully, with 1/60 s frames run back to back.
int MenuStartupChild(BenchClock::time_point entered) {
    eng::Engine engine(HeadlessOptions());
    std::string error;
    if (!BootMainScene(engine, error)) {
        Report("error " + error);
        return 1;
    }
    MenuScreen* menu = engine.GetScene().FindObjectOfType<MenuScreen>();
    LoadingScreen* loading = engine.GetScene().FindObjectOfType<LoadingScreen>();
    eng::CanvasGroup* cover = loading ? loading->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!menu) {
        Report("error the main scene has no menu screen");
        return 1;
    }
    double seen = -1;
    // 600 frames are 10 s of the manual clock. Visibility is read between StepUpdate and StepDraw
    // because that is the state the frame is about to draw, while the time is read after drawing,
    // when the picture is complete.
    for (int frame = 0; frame < 600; ++frame) {
        engine.StepUpdate();
        bool covered = loading && loading->IsShown();
        // A loading screen without a CanvasGroup has no alpha to read, so it counts as opaque for
        // as long as it is shown.
        bool opaque = covered && (!cover || cover->Alpha() >= 1);
        bool menuShown = menu->IsShown();
        engine.StepDraw();
        if (menuShown && !opaque && seen < 0) seen = MsBetween(entered, BenchClock::now());
        // A menu that is not covered is not behind an opaque screen either, so seen has been set
        // by now, at the latest in this same frame.
        if (menuShown && !covered) {
            double uncovered = MsBetween(entered, BenchClock::now());
            Report(fmt::format("ok {} {} {} {}", seen, StatusKb("VmHWM").value_or(0), SharedLibraryCount(),
                               uncovered));
            return 0;
        }
        engine.StepEnd();
    }
    Report("error the menu was not uncovered in 600 frames");
    return 1;
}

/// 200 loads of the same room: a request, then restarts. Reports the resident memory, scene objects and
/// cached assets after load 10 and after load 200.
int RoomMemoryChild() {
    eng::Engine engine(HeadlessOptions());
    // Long frames pass the loader's fixed waits in a few frames; the load path itself is the game's.
    engine.GetClock() = eng::Clock(eng::Clock::Mode::Manual, kLongFrame);
    std::string error;
    if (!BootMainScene(engine, error)) {
        Report("error " + error);
        return 1;
    }
    engine.Step();
    std::shared_ptr<LevelsPack> pack = LoadClassicPack(engine, error);
    if (!pack) {
        Report("error " + error);
        return 1;
    }
    LoaderEvents events(engine.Bus());
    std::function<void()> request = RequestFirstRoom(pack);
    // A restart loads the current room again, so it needs the first load to have been a request.
    std::function<void()> restart = [] { OnLevelRestartRequestedEvent::Trigger(); };
    long rss[2] = {}, objects[2] = {}, cached[2] = {};
    auto start = BenchClock::now();
    for (int load = 1; load <= 200; ++load) {
        RoomLoad r = TimedRoomLoad(engine, events, load == 1 ? request : restart);
        if (!r.error.empty()) {
            Report(fmt::format("error load {}: {}", load, r.error));
            return 1;
        }
        if (load == 10 || load == 200) {
            // Slot 0 holds the figures after load 10 and slot 1 those after load 200. Load 10 is
            // the starting point, so memory taken once by the first loads is not mistaken for
            // growth.
            int at = load == 200;
            // The present memory, not the peak: a peak could not show memory being given back
            // between loads.
            rss[at] = StatusKb("VmRSS").value_or(0);
            objects[at] = long(engine.GetScene().ObjectCount());
            cached[at] = long(engine.GetResources().CachedCount());
        }
    }
    Report(fmt::format("ok {} {} {} {} {} {} {}", rss[0], rss[1], objects[0], objects[1], cached[0],
                       cached[1], MsBetween(start, BenchClock::now())));
    return 0;
}
#endif

// [SECTION] The table

struct Row {
    // A row is either measured figures or, with a stats count of 0, a name with a note. Print and
    // Missed both tell the two apart by that count.
    std::string name;
    BenchStats stats;
    std::string unit = "ms";
    double target = 0; // 0: no target, for information
    std::string note = {};
};

// Prints rows as they are added and keeps them so that the missed targets can be counted at the
// end.
class Table {
public:
    void Add(Row row) {
        Print(row);
        _rows.push_back(std::move(row));
    }
    void Note(const std::string& name, const std::string& note) { Add(Row{name, {}, "", 0, note}); }
    // The median alone decides; the 95th percentile is shown for information. Rows without a
    // target and note rows, such as a failed or skipped workload, are not counted as misses.
    int Missed() const {
        return int(std::count_if(_rows.begin(), _rows.end(), [](const Row& r) {
            return r.target > 0 && r.stats.count > 0 && r.stats.median > r.target;
        }));
    }
    static void Header() {
        std::printf("%-50s %10s %10s %5s %12s  %s\n", "workload", "median", "p95", "n", "target", "result");
        std::printf("%s\n", std::string(100, '-').c_str());
    }

private:
    static void Print(const Row& r) {
        if (r.stats.count == 0) {
            std::printf("%-50s %10s %10s %5s %12s  %s\n", r.name.c_str(), "-", "-", "-", "-", r.note.c_str());
        } else {
            std::string target = r.target > 0 ? fmt::format("<= {:g} {}", r.target, r.unit) : "";
            // A median equal to its target is met: 50.0 against a target of 50 passes.
            std::string result = r.target <= 0 ? "" : r.stats.median <= r.target ? "met" : ">>> MISSED <<<";
            if (!r.note.empty()) result += (result.empty() ? "" : "  ") + r.note;
            std::printf("%-50s %7.3f %-2s %7.3f %-2s %5zu %12s  %s\n", r.name.c_str(), r.stats.median,
                        r.unit.c_str(), r.stats.p95, r.unit.c_str(), r.stats.count, target.c_str(),
                        result.c_str());
        }
        // Each row shows at once even when the output goes to a file or a pipe, which matters in a
        // run of minutes.
        std::fflush(stdout);
    }
    std::vector<Row> _rows;
};

// [SECTION] Workloads

/// Start-up rows from `runs` child processes. A child reports ms from main() to its frame and, when it
/// reports later than that frame, a fourth figure: ms from main() to its report and to `later`.
void StartupBench(Table& table, const std::string& mode, const std::string& name, int runs, double target,
                  std::vector<double>* later = nullptr) {
    std::vector<double> ms, inMain, before, memory;
    int libs = 0;
    for (int i = 0; i < runs; ++i) {
        ChildResult r = RunChild(mode);
        if (!r.ok) {
            // One failed run ends the workload with a note instead of giving figures from fewer
            // runs than asked.
            table.Note(name, "failed: " + r.error);
            return;
        }
        double main = 0, kb = 0, reported = 0;
        // The plain start-up modes send three figures and the menu mode four. With three, the
        // report followed straight after the frame, so the two times are taken as the same.
        if (std::sscanf(r.line.c_str(), "ok %lf %lf %d %lf", &main, &kb, &libs, &reported) < 4)
            reported = main;
        // What is left of the parent's time is process creation, exec and library loading, plus
        // the report's trip through the pipe. If the parent saw 120 ms and the child reports its
        // frame at 80 ms and its report at 100 ms, exec is 20 ms, the start-up sample 100 ms, and
        // later receives 120 ms.
        double exec = r.ms - reported;
        ms.push_back(exec + main);
        if (later) later->push_back(r.ms);
        inMain.push_back(main);
        before.push_back(exec);
        memory.push_back(kb / 1024);
    }
    table.Add({name, Summarise(ms), "ms", target});
    table.Add({fmt::format("  of which exec and {} shared libraries", libs), Summarise(before), "ms"});
    table.Add({"  of which from main() to the frame", Summarise(inMain), "ms"});
    table.Add({"  peak memory of that process", Summarise(memory), "MiB"});
}

void StressBench(Table& table) {
    ChildResult mem = RunChild("memory");
    if (mem.ok) {
        // Skips the "ok" and turns kB into MiB. Summarise of one value gives that value as both
        // median and 95th percentile.
        double mib = std::atof(mem.line.c_str() + 2) / 1024.0;
        table.Add({"stress: peak memory (VmHWM, own process)", Summarise({mib}), "MiB", 29});
    } else {
        table.Note("stress: peak memory", "failed: " + mem.error);
    }
    FrameSamples s, turned;
    std::string note, error;
    // Each variant gets an engine of its own, destroyed before the next is made, so neither
    // carries the other's objects or tweens. The turned variant has a single row and is measured
    // over fewer frames.
    for (bool turnAll : {false, true}) {
        eng::Engine engine(HeadlessOptions());
        if (!BuildStressScene(engine, turnAll, error)) {
            table.Note("stress scene", "failed: " + error);
            return;
        }
        (turnAll ? turned : s) = MeasureFrames(engine, 60, turnAll ? 120 : 300);
        if (!turnAll)
            note = fmt::format("{} objects, {} tweens", engine.GetScene().ObjectCount(),
                               engine.Tweens().ActiveCount());
    }
    table.Add({"stress: update (all but drawing)", Summarise(s.update), "ms", 0.24, note});
    table.Add({"stress: full frame, software drawing 540x960", Summarise(s.frame), "ms", 8});
    table.Add({"stress:   of which world sprites", Summarise(s.world), "ms"});
    table.Add({"stress:   of which UI canvas", Summarise(s.overlays), "ms"});
    table.Add({"stress: full frame with every sprite turned", Summarise(turned.frame), "ms"});
    // The larger scene shows how the update grows with four times the sprites and tweens; its
    // drawing is measured too but not reported.
    eng::Engine engine(HeadlessOptions());
    if (!BuildStressScene(engine, false, error, 4000))
        return table.Note("stress at 4,000", "failed: " + error);
    FrameSamples big = MeasureFrames(engine, 30, 200);
    table.Add({"stress at 4,000 sprites (1,200 tweened): update", Summarise(big.update), "ms", 0.83,
               fmt::format("{} objects", engine.GetScene().ObjectCount())});
}

void TemplateBench(Table& table) {
    const std::string path = "bench/crowd.json";
    eng::Engine engine(HeadlessOptions());
    eng::Scene& scene = engine.GetScene();
    // Builds a template, runs one physics step and destroys the result, returning an empty string
    // on success. made receives the build time and cycle the build plus the destruction; the step
    // between them is in neither. With 2 ms to build, 1 ms of physics and 1.5 ms to destroy, made
    // gets 2 and cycle 3.5.
    auto instantiate = [&](auto&& build, std::vector<double>* made, std::vector<double>* cycle) {
        eng::LoadErrors errors;
        auto t0 = BenchClock::now();
        eng::GameObject* root = build(errors);
        if (!root) return errors.Joined();
        // Inside the timed part, so that bringing physics up to date with the new objects is
        // counted as a cost of loading.
        engine.Physics().SyncTransforms();
        auto t1 = BenchClock::now();
        // A frame's physics runs between loading and unloading, as in the game (Box2D keeps every new
        // collider's broad-phase move until a step, and destroying them before one costs far more).
        engine.Physics().FixedStep();
        auto td = BenchClock::now();
        root->Destroy();
        // Carries out the pending destruction inside the timed part, not in a later frame, so the
        // next round also starts from an empty scene.
        scene.FlushDestroyed();
        auto t2 = BenchClock::now();
        if (made) made->push_back(MsBetween(t0, t1));
        if (cycle) cycle->push_back(MsBetween(t0, t1) + MsBetween(td, t2));
        return std::string();
    };
    auto fromPath = [&](eng::LoadErrors& errors) {
        return engine.Templates().Instantiate(path, nullptr, errors);
    };
    std::vector<double> first, uncached, made, cycle;
    for (int i = 0; i < 10; ++i) {
        // Drops cached assets that nothing uses, so the template is parsed again in each round.
        // The first round is kept apart as a single sample; the other nine form the row with the
        // target.
        engine.GetResources().UnloadUnused();
        if (std::string e = instantiate(fromPath, i == 0 ? &first : &uncached, nullptr); !e.empty()) {
            table.Note("template: 300 objects", "failed: " + e);
            return;
        }
    }
    std::string error;
    // Holding the asset keeps it loaded, so the rounds below time building objects and not
    // parsing.
    std::shared_ptr<eng::TemplateAsset> asset = engine.GetResources().Load<eng::TemplateAsset>(path, &error);
    if (!asset) {
        table.Note("template: 300 objects", "failed: " + error);
        return;
    }
    auto fromAsset = [&](eng::LoadErrors& errors) {
        return engine.Templates().Instantiate(*asset, nullptr, errors);
    };
    // The first 5 of 60 rounds pass null lists and serve as warm-up, which leaves 55 samples for
    // each row.
    for (int i = 0; i < 60; ++i)
        instantiate(fromAsset, i < 5 ? nullptr : &made, i < 5 ? nullptr : &cycle);
    table.Add({"template: first load, uncached (files read, parsed)", Summarise(first), "ms"});
    table.Add({"template: load again after unloading (parse + build)", Summarise(uncached), "ms", 3.3});
    table.Add({"template: instantiate 300 cached", Summarise(made), "ms"});
    table.Add({"template: instantiate + destroy 300 cached", Summarise(cycle), "ms", 4});
}

void MotionBench(Table& table) {
    eng::Engine engine(HeadlessOptions());
    bool bodies = eng::Registry::Instance().Find("Rigidbody2D") != nullptr;
    std::string error;
    if (!BuildMotionScene(engine, bodies, error)) {
        table.Note("motion scene", "failed: " + error);
        return;
    }
    // Set after the scene is built and before the first step, so the note counts events from all
    // 330 frames, warm-up included.
    BenchProbe::pings = 0;
    FrameSamples s = MeasureFrames(engine, 30, 300);
    std::string note = fmt::format("{} events fired", BenchProbe::pings);
    if (bodies) {
        int touching = 0;
        // Box2D lists a contact as soon as the bounding boxes of two shapes overlap, so those
        // whose shapes really touch are counted apart. The number shows whether the bodies have
        // piled up or are still in the air.
        for (b2Contact* c = engine.Physics().Native().GetContactList(); c; c = c->GetNext())
            touching += c->IsTouching();
        note += fmt::format(", {} physics steps, {} contacts touching at the end",
                            engine.Physics().StepCount(), touching);
        table.Add({"motion: 200 bodies + 50 animators, update", Summarise(s.update), "ms", 1, note});
    } else {
        table.Note("motion: 200 dynamic bodies", "not built yet (no Rigidbody2D)");
        table.Add({"motion: 50 animators with events, update", Summarise(s.update), "ms", 1, note});
    }
}

#ifdef VR_HAS_GAME
void MenuBench(Table& table) {
    std::vector<double> uncovered;
    StartupBench(table, "startup-menu", "start-up to first drawn menu frame, main scene", 10, 300,
                 &uncovered);
    // These samples run from just before the process starts to the arrival of its report, so they
    // include exec and the fade.
    table.Add({"  menu fully uncovered (loading screen faded out)", Summarise(uncovered), "ms", 0,
               "0.5 s fade in 1/60 s frames run back to back"});
}

void RoomLoadBench(Table& table) {
    eng::Engine engine(HeadlessOptions());
    std::string error;
    if (!BootMainScene(engine, error)) {
        table.Note("room load", "failed: " + error);
        return;
    }
    engine.Step();
    std::shared_ptr<LevelsPack> pack = LoadClassicPack(engine, error);
    if (!pack) {
        table.Note("room load", "failed: " + error);
        return;
    }
    // The template's worker alone, with the room's pictures freed first as the loader frees them.
    std::vector<double> worker;
    const std::string path = pack->GetLevelPathByIndex(0);
    for (int i = 0; i < 5; ++i) {
        engine.GetResources().UnloadUnused();
        auto t0 = BenchClock::now();
        std::shared_ptr<eng::TemplateLoad> load = engine.Templates().LoadAsync(path);
        // Waits on this thread, so the sample covers the worker's whole load with no frames
        // running beside it.
        load->Wait();
        worker.push_back(MsBetween(t0, BenchClock::now()));
        if (!load->Template()) {
            table.Note("room load", "failed: " + load->Errors().Joined());
            return;
        }
    }
    // Frees what the worker rounds left behind, so that the first timed room load does not find
    // their assets in the cache.
    engine.GetResources().UnloadUnused();
    LoaderEvents events(engine.Bus());
    std::function<void()> request = RequestFirstRoom(pack);
    // The first load is reported alone because it has no earlier room to remove; the other five
    // replace the same room and form the second row.
    constexpr int kLoads = 6;
    std::vector<double> first, again, update, frames, longest, workFrames;
    for (int i = 0; i < kLoads; ++i) {
        RoomLoad r = TimedRoomLoad(engine, events, request);
        if (!r.error.empty()) {
            table.Note("room load", "failed: " + r.error);
            return;
        }
        (i == 0 ? first : again).push_back(r.work);
        update.push_back(r.workUpdate);
        workFrames.push_back(r.workFrames);
        frames.insert(frames.end(), r.frames.begin(), r.frames.end());
        // A load without an error has run at least one frame, because the room counts as placed
        // only after a step, so the list is not empty here.
        longest.push_back(*std::max_element(r.frames.begin(), r.frames.end()));
    }
    // The frame count is an average in whole numbers over the 6 loads: 726 frames in total give
    // 121 a sequence.
    std::string note = fmt::format("{:g} frames of load work, {} frames a sequence at 1/60 s",
                                   Summarise(workFrames).median, frames.size() / kLoads);
    table.Add({"room load: request to loaded, no waits, first", Summarise(first), "ms", 25, note});
    table.Add({"room load: the same room again", Summarise(again), "ms", 15,
               fmt::format("{} objects in the scene", engine.GetScene().ObjectCount())});
    table.Add({"room load:   of which update (destroy, free, place)", Summarise(update), "ms"});
    table.Add({"room load:   of which template worker, alone", Summarise(worker), "ms", 0,
               "pictures freed first, as the loader does"});
    table.Add({"room load: every frame of a load sequence", Summarise(frames), "ms"});
    table.Add({"room load: longest frame of each sequence", Summarise(longest), "ms", 16.7});
}

/// The rooms of the classic pack measured: every one made so far (rooms not made yet are skipped quietly).
constexpr int kMeasuredRooms = 125;

/// Whether a room's template is there to load (rooms still being made are skipped, not failed).
bool TemplateExists(eng::Engine& e, const std::string& path) {
    return !e.GetResources().Resolve(path).empty();
}

/// Each of the first rooms, loaded one after the other as the player goes, then about 2 s of its frames with
/// nothing touched: the median update of a frame.
void FirstRoomsUpdateBench(Table& table) {
    eng::Engine engine(HeadlessOptions());
    std::string error;
    if (!BootMainScene(engine, error)) {
        table.Note("rooms: update a frame", "failed: " + error);
        return;
    }
    engine.Step();
    std::shared_ptr<LevelsPack> pack = LoadClassicPack(engine, error);
    if (!pack) {
        table.Note("rooms: update a frame", "failed: " + error);
        return;
    }
    LoaderEvents events(engine.Bus());
    std::vector<double> medians;
    // The index starts at 0 and the printed room number at 1. The loop ends at the smaller of the
    // measured limit and the pack's size.
    for (int index = 0; index < kMeasuredRooms && index < pack->TotalLevelsCount(); ++index) {
        const std::string name = fmt::format("room {}: median update a frame", index + 1);
        const std::string path = pack->GetLevelPathByIndex(index);
        // Without this check a room that is not made yet would appear as a failed load.
        if (!TemplateExists(engine, path)) continue;
        RoomLoad r = TimedRoomLoad(engine, events, [&pack, index, path] {
            OnLevelRequestedEvent::Trigger(pack.get(), index, path);
        });
        if (!r.error.empty()) {
            table.Note(name, "failed: " + r.error);
            // A room that fails gets a note and the run goes on; it adds nothing to the medians.
            continue;
        }
        table.Add({fmt::format("room {}: load, request to placed, no waits", index + 1), Summarise({r.work}),
                   "ms", 25, "after the room before it, as the player goes"});
        // The room's first 10 frames are dropped, then 120 are measured, which is 2 s at 1/60 s.
        FrameSamples s = MeasureFrames(engine, 10, 120);
        BenchStats stats = Summarise(s.update);
        medians.push_back(stats.median);
        table.Add({name, stats, "ms", 0.5,
                   fmt::format("{} objects in the scene", engine.GetScene().ObjectCount())});
    }
    if (!medians.empty())
        table.Add({"every room: the slowest room's median update",
                   Summarise({*std::max_element(medians.begin(), medians.end())}), "ms", 0.5,
                   fmt::format("{} rooms measured", medians.size())});
}

/// Times every frame from the end of one frame's drawing to the end of the next, split where the drawing
/// starts: the rest (the end of the frame before, the script's own steps, the update) and the drawing.
class FrameClock {
public:
    // The script runner steps the engine itself, so TimedStep cannot be used around its frames;
    // passes at the two ends of the drawing take the times instead. The callbacks hold this
    // object's address, so copying is forbidden and the engine has to outlive it.
    explicit FrameClock(eng::Renderer& r) : _renderer(r) {
        _ids[0] = r.AddPass(std::numeric_limits<int>::min(),
                            [this](eng::Renderer&) { _drawFrom = BenchClock::now(); });
        _ids[1] = r.AddPass(std::numeric_limits<int>::max(), [this](eng::Renderer&) { Tick(); });
    }
    ~FrameClock() {
        for (int id : _ids)
            _renderer.RemovePass(id);
    }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    /// Frames played outside room loads (the loader idle when the frame began and when it ended), whole and
    /// in their two parts.
    std::vector<double> frames, rest, draws;

private:
    void Tick() {
        auto now = BenchClock::now();
        LevelsController* loader = LevelsController::Instance();
        bool loading = loader && loader->IsBusy();
        // A frame counts when an earlier tick exists and the loader was idle at both ends, so
        // frames that start or finish a load are left out as well. With ticks at 100 and 108 ms
        // and the drawing starting at 103, it adds 8 to frames, 3 to rest and 5 to draws.
        if (_last && !loading && !_wasLoading) {
            frames.push_back(MsBetween(*_last, now));
            rest.push_back(MsBetween(*_last, _drawFrom));
            draws.push_back(MsBetween(_drawFrom, now));
        }
        // Updated during loads too; otherwise the first frame after a load would seem to have
        // lasted as long as the load.
        _last = now;
        _wasLoading = loading;
    }
    eng::Renderer& _renderer;
    int _ids[2] = {};
    BenchClock::time_point _drawFrom;
    std::optional<BenchClock::time_point> _last;
    // Starts as true, so the first tick only sets the starting point and records no frame.
    bool _wasLoading = true;
};

/// Plays each first room's solution script through the script runner, as CI does (a fresh game started in
/// that room, the real input path), and reports the longest frame outside room loads.
void SolutionFramesBench(Table& table) {
    // The scripts CI plays, in the source tree the game was built from (an installed game without it skips
    // these rows).
    const std::filesystem::path scripts = VR_SOLUTIONS_DIR;
    int played = 0;
    std::vector<double> longest, longestDrawn;
    for (int number = 1; number <= kMeasuredRooms; ++number) {
        const std::string name = fmt::format("room {} solution: longest frame", number);
        // Numbers are padded to three digits: room 7 is room007.txt.
        const std::filesystem::path file = scripts / fmt::format("room{:03}.txt", number);
        if (!std::filesystem::exists(file)) continue;
        std::vector<ScriptLine> lines, toPlay;
        std::string error;
        if (!Script::Load(file.string(), lines, error)) {
            table.Note(name, "failed: " + error);
            continue;
        }
        eng::EngineOptions options = HeadlessOptions();
        // The seed is an engine option, so the script has to be scanned for it before the engine
        // is made.
        for (const ScriptLine& l : lines) {
            if (l.words.size() == 2 && l.words[0] == "seed")
                options.seed = unsigned(std::atol(l.words[1].c_str()));
            // Screenshots write files and the setup lines act before the game starts.
            if (l.words[0] != "screenshot" && l.words[0] != "seed" && l.words[0] != "size")
                toPlay.push_back(l);
        }
        // A new engine for each script, so one room's state cannot affect the next. The frame
        // clock is declared after it and is therefore destroyed first, while the renderer still
        // exists.
        eng::Engine engine(options);
        if (!BootMainScene(engine, error) || !StartInRoom(engine, fmt::format("classic:{}", number), error)) {
            table.Note(name, "failed: " + error);
            continue;
        }
        ScriptRunner runner(engine);
        // Connects the runner to this engine's input and other services, as App does for a script
        // given on the command line.
        App::WireHooks(runner, engine);
        FrameClock clock(engine.GetRenderer());
        ScriptRunner::Result result = runner.Run(toPlay);
        if (result.status != ScriptRunner::Status::Ok) {
            table.Note(name, "failed: " + result.message);
            continue;
        }
        if (clock.frames.empty()) {
            table.Note(name, "failed: no frame played outside a room load");
            continue;
        }
        BenchStats all = Summarise(clock.frames);
        BenchStats rest = Summarise(clock.rest), draws = Summarise(clock.draws);
        ++played;
        // The longest frame without its drawing decides the target; the longest whole frame is
        // kept only for the row shown beside it. The two maxima may come from different frames.
        longest.push_back(rest.max);
        longestDrawn.push_back(all.max);
        // The game's own work of a frame is gated; the software rasteriser stands in for the phone's GPU and
        // is shown beside it, without a target.
        table.Add({name, Summarise({rest.max}), "ms", 4,
                   fmt::format("{} frames, median {:.3f} ms (all but drawing)", all.count, rest.median)});
        table.Add({fmt::format("room {} solution:   with software drawing", number), Summarise({all.max}),
                   "ms", 0,
                   fmt::format("median {:.3f} ms; drawing median {:.3f}, longest {:.3f}", all.median,
                               draws.median, draws.max)});
    }
    if (played > 0) {
        table.Add({"every room's solution: the longest frame of all",
                   Summarise({*std::max_element(longest.begin(), longest.end())}), "ms", 4,
                   fmt::format("{} scripts played; all but drawing", played)});
        table.Add({"every room's solution:   with software drawing",
                   Summarise({*std::max_element(longestDrawn.begin(), longestDrawn.end())}), "ms", 0});
    }
}

/// Reports the many-loads child, started at the beginning of the run: it goes on in its own process (two
/// of the machine's cores) while the other workloads run.
void RoomMemoryBench(Table& table, RunningChild& child) {
    // The child has been running since the start-up rows ended, so it is often done by now; the 60
    // s are counted from here. If it was not started, this returns the error stored in it.
    ChildResult r = FinishChild(child, 60000);
    if (!r.ok) {
        table.Note("room loads x200: memory", "failed: " + r.error);
        return;
    }
    double rss10 = 0, rss200 = 0, obj10 = 0, obj200 = 0, cached10 = 0, cached200 = 0, ms = 0;
    // The order has to match the line written by RoomMemoryChild: memory, objects and cached
    // assets, each after load 10 and then after load 200, and last the milliseconds.
    std::sscanf(r.line.c_str(), "ok %lf %lf %lf %lf %lf %lf %lf", &rss10, &rss200, &obj10, &obj200, &cached10,
                &cached200, &ms);
    table.Add({"room loads x200: VmRSS after load 10", Summarise({rss10 / 1024}), "MiB", 0,
               fmt::format("{:g} objects, {:g} cached assets", obj10, cached10)});
    table.Add({"room loads x200: VmRSS after load 200", Summarise({rss200 / 1024}), "MiB", 0,
               fmt::format("{:g} objects, {:g} cached assets; 200 loads in {:.1f} s", obj200, cached200,
                           ms / 1000)});
    // The growth between the two points carries the target, not the size itself: 61,440 kB growing
    // to 62,464 kB is 1 MiB and within the limit of 2.
    table.Add(
        {"room loads x200: growth from load 10 to 200", Summarise({(rss200 - rss10) / 1024}), "MiB", 2});
}
#endif

} // namespace

// [SECTION] Entry points

bool IsBenchChild(const std::vector<std::string>& args) {
    return !args.empty() && args[0] == "--bench-child";
}

int RunBenchChild(const std::vector<std::string>& args) {
    // The first statement, because start-up is measured from here; work placed before it would be
    // booked as exec and library time.
    auto entered = BenchClock::now();
    // Expects the flag, the mode and the descriptor number, as StartChild passes them. A call
    // without the right number ends with status 2 before anything is written to a descriptor that
    // may not be the pipe.
    if (args.size() < 3 || args[2] != std::to_string(kReportFd)) return 2;
    const std::string& mode = args[1];
    try {
        if (mode == "startup") return StartupChild(false, entered);
        if (mode == "startup-window") return StartupChild(true, entered);
        if (mode == "memory") return MemoryChild();
#ifdef VR_HAS_GAME
        if (mode == "startup-menu") return MenuStartupChild(entered);
        if (mode == "room-memory") return RoomMemoryChild();
#endif
    } catch (const std::exception& e) {
        // Sends the exception's text to the parent, which shows it in the table; otherwise the
        // parent would know only the exit status.
        Report(std::string("error ") + e.what());
        return 1;
    }
    // An unknown mode, or a game mode in a build without the game, ends without a report, and the
    // parent notes that the child exited with 2.
    return 2;
}

int RunBench(const CommandLine&) {
    // Declared first, so it lasts until the end of the run and outlives the engines made by the
    // workloads.
    BenchCacheFolder cache;
    auto start = BenchClock::now();
    std::printf(
        "Vault Rush benchmarks: headless, software drawing at %dx%d, manual 1/60 s clock, null audio\n",
        kWidth, kHeight);
#ifdef VR_HAS_GAME
    std::printf("200 room loads (%.3f s frames) run in a process of their own alongside the rest\n",
                kLongFrame);
#endif
    std::printf("\n");
    Table::Header();
    Table table;
#ifdef VR_HAS_GAME
    // Started once the start-up rows are done: beside them, its loads' workers would slow the starts timed.
    RunningChild manyLoads;
    // Shown in the table when an exception ends the workloads before StartChild replaces this
    // object.
    manyLoads.error = "the bench stopped before the room loads started";
#endif
    try {
        BenchProbe::Register(eng::Registry::Instance());
        StartupBench(table, "startup", "start-up to first frame, headless", 10, 50);
        const char* display = std::getenv("DISPLAY");
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // The window rows need a display that is set and not empty. SDL's dummy video driver opens
        // no real window, so its times would say nothing about one.
        if (display && *display && !(driver && std::string_view(driver) == "dummy"))
            StartupBench(table, "startup-window", "start-up to first frame, window", 5, 100);
        else
            table.Note("start-up to first frame, window", "skipped: no display");
#ifdef VR_HAS_GAME
        MenuBench(table);
        // Starts the child and returns at once; it works alongside the remaining rows and is
        // collected after them.
        manyLoads = StartChild("room-memory");
#else
        table.Note("start-up to first drawn menu frame", "skipped: built without the game");
#endif
        StressBench(table);
        TemplateBench(table);
        MotionBench(table);
#ifdef VR_HAS_GAME
        RoomLoadBench(table);
        FirstRoomsUpdateBench(table);
        SolutionFramesBench(table);
#endif
        for (BenchLoadRow& r : EveryRoomLoadBench())
            table.Add({r.name, r.stats, r.unit, r.target, r.note});
    } catch (const std::exception& e) {
        // Rows already printed stay valid; the workloads after the failing one are left out and
        // the closing steps below still run.
        table.Note("bench", std::string("stopped: ") + e.what());
    }
#ifdef VR_HAS_GAME
    // Outside the try block, so the child is waited for even when a workload has thrown.
    RoomMemoryBench(table, manyLoads);
#endif
    int missed = table.Missed();
    std::printf("\n%s in %.1f s\n",
                missed ? fmt::format("{} target(s) MISSED", missed).c_str() : "every target met",
                MsBetween(start, BenchClock::now()) / 1000);
    // Missed targets show in the table and in the closing line, not in the exit status.
    return 0;
}

} // namespace vr
