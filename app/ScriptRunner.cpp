/*
 * Plays a parsed script by looking up each line's verb in a table and calling the function stored
 * there. The constructor fills the table with the built-in verbs, and AddVerb can extend it before
 * Run. Run checks the whole script, then plays its lines in order until a verb gives a bad result,
 * the engine asks to quit or the frame limit is reached. Verbs act on the engine mainly through
 * the hooks, which must be wired before Run, and let time pass through Frames, which counts its
 * steps against the limit.
 */
#include "app/ScriptRunner.h"

#include "app/CommandLine.h"
#include "engine/app/Engine.h"
#include "engine/input/Input.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <random>

namespace vr {

using eng::Vec2;
using eng::Vec3;

ScriptRunner::ScriptRunner(eng::Engine& engine) : _engine(engine) {
    AddBuiltInVerbs();
}

// Adding a name that is already in the table replaces the earlier verb. A negative maxArgs means
// no upper bound, as Check reads it.
void ScriptRunner::AddVerb(const std::string& name, int minArgs, int maxArgs, std::string usage, VerbFn fn) {
    _verbs[name] = Verb{minArgs, maxArgs, std::move(usage), std::move(fn)};
}

// Two-word names are tried first, so 'key down Left' finds 'key down' with one argument, while
// 'key Left' falls back to 'key' with one. The words must not be empty, which holds for parsed
// scripts because Parse drops blank lines. argStart is written only when a verb is found.
const ScriptRunner::Verb* ScriptRunner::Match(const std::vector<std::string>& words, size_t& argStart) const {
    if (words.size() >= 2) {
        auto it = _verbs.find(words[0] + " " + words[1]);
        if (it != _verbs.end()) {
            argStart = 2;
            return &it->second;
        }
    }
    auto it = _verbs.find(words[0]);
    if (it == _verbs.end()) return nullptr;
    argStart = 1;
    return &it->second;
}

// Looks at names and argument counts only; whether an argument makes sense is judged by the verb
// itself when it runs.
ScriptRunner::Result ScriptRunner::Check(const std::vector<ScriptLine>& lines) const {
    for (const ScriptLine& l : lines) {
        size_t start = 0;
        const Verb* v = Match(l.words, start);
        if (!v) return Error(fmt::format("line {}: unknown action '{}'", l.number, l.words[0]));
        int n = int(l.words.size() - start);
        if (n < v->minArgs || (v->maxArgs >= 0 && n > v->maxArgs))
            return Error(fmt::format("line {}: '{}' — expected: {}", l.number, l.text, v->usage));
    }
    return Ok();
}

ScriptRunner::Result ScriptRunner::Run(const std::vector<ScriptLine>& lines) {
    // Checking first means an unknown verb on the last line is reported before any frame is
    // played. It also lets the loop below use Match's result without a null test.
    Result r = Check(lines);
    if (r.status != Status::Ok) return r;
    for (const ScriptLine& l : lines) {
        size_t start = 0;
        const Verb* v = Match(l.words, start);
        std::vector<std::string> args(l.words.begin() + long(start), l.words.end());
        Result step = v->fn(*this, args);
        if (step.status != Status::Ok) {
            step.message = fmt::format("line {}: {}: {}", l.number, l.text, step.message);
            return step;
        }
        if (hooks.afterLine) hooks.afterLine(l.number);
        // Verbs stop early at the cap yet still return Ok, so the cap is tested here. A script
        // whose last line lands exactly on the cap fails as well.
        if (AtFrameLimit())
            return Fail(fmt::format("line {}: {}: the run reached its limit of {} frames", l.number, l.text,
                                    _frameLimit));
        // A quit counts as a success, and the remaining lines are not played.
        if (_engine.QuitRequested()) break;
    }
    return Ok();
}

// May play fewer than n frames without reporting it: with a cap of 100 and 98 already played,
// Frames(5) plays two. Run notices the cap or the quit once the verb returns.
void ScriptRunner::Frames(int n) {
    for (int i = 0; i < n && !_engine.QuitRequested(); ++i) {
        if (AtFrameLimit()) return;
        _engine.Step();
        ++_framesPlayed;
    }
}

void ScriptRunner::Seconds(float seconds) {
    double step = _engine.GetClock().Step();
    // Rounds to the nearest whole frame: with a step of 1/60 s, 0.25 s is 15 frames, and anything
    // under half a step plays none.
    Frames(int(std::lround(seconds / step)));
}

bool ScriptRunner::ParseFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The number must fill the whole string: '12px' is refused because p stops at the 'p', though
    // out already holds 12 by then. from_chars also refuses an empty string, a leading space or a
    // leading plus sign.
    return ec == std::errc() && p == s.data() + s.size();
}

eng::GameObject* ScriptRunner::FindTarget(const std::string& target) const {
    eng::Scene& scene = _engine.GetScene();
    if (!target.empty() && target[0] == '/') return scene.FindPath(target);
    return scene.Find(target);
}

eng::GameObject* ScriptRunner::FindLiveTarget(const std::string& target, std::string& error) const {
    eng::GameObject* go = FindTarget(target);
    if (!go)
        error = "no object '" + target + "' in the scene";
    else if (!go->ActiveInHierarchy())
        error = "object '" + target + "' is not active";
    return go && go->ActiveInHierarchy() ? go : nullptr;
}

// Splits at the first comma, so '3,-1.5' gives (3, -1.5). Text that does not fit is no error here:
// callers go on to treat it as the name or path of an object. out.x may have changed even when the
// result is false.
static bool ParsePoint(const std::string& s, Vec2& out) {
    size_t comma = s.find(',');
    return comma != std::string::npos && ScriptRunner::ParseFloat(s.substr(0, comma), out.x) &&
           ScriptRunner::ParseFloat(s.substr(comma + 1), out.y);
}

bool ScriptRunner::WorldPoint(const std::string& target, Vec3& out, std::string& error) const {
    Vec2 p;
    if (ParsePoint(target, p)) {
        out = {p.x, p.y, 0};
        return true;
    }
    eng::GameObject* go = FindLiveTarget(target, error);
    if (!go) return false;
    // Goes to the screen and back, giving the world point that lies under the place where the
    // object is touched. If either hook is unset or gives nothing, the object's own position is
    // used.
    if (hooks.screenPointOf && hooks.screenToWorld)
        if (auto s = hooks.screenPointOf(go))
            if (auto w = hooks.screenToWorld(*s)) {
                out = *w;
                return true;
            }
    out = go->GetTransform().Position();
    return true;
}

bool ScriptRunner::ScreenPoint(const std::string& target, Vec2& out, std::string& error) const {
    Vec2 p;
    eng::GameObject* go = nullptr;
    if (!ParsePoint(target, p)) {
        go = FindLiveTarget(target, error);
        if (!go) return false;
        if (hooks.screenPointOf)
            if (auto s = hooks.screenPointOf(go)) {
                out = *s;
                return true;
            }
        // Without a screen point from the hook, the object's position takes the same route as a
        // typed 'X,Y', with z set to 0 below.
        p = go->GetTransform().Position().XY();
    }
    if (!hooks.worldToScreen) {
        error = "no camera to find the screen point of '" + target + "'";
        return false;
    }
    auto s = hooks.worldToScreen({p.x, p.y, 0});
    if (!s) {
        error = "no camera shows '" + target + "'";
        return false;
    }
    out = *s;
    return true;
}

ScriptRunner::Result ScriptRunner::OnScreen(Vec2 p, const std::string& what) const {
    const float w = float(_engine.GetRenderer().Width()), h = float(_engine.GetRenderer().Height());
    // The edges count as inside: on an 800x600 screen x = 800 passes and x = 801 does not.
    if (p.x >= 0 && p.y >= 0 && p.x <= w && p.y <= h) return Ok();
    return Error(
        fmt::format("'{}' is at ({:.0f}, {:.0f}), outside the {:.0f}x{:.0f} screen: no finger can touch it",
                    what, p.x, p.y, w, h));
}

// The status tells two refusals apart: a target that cannot be resolved is Failed, while a point
// off the screen is Error.
ScriptRunner::Result ScriptRunner::TouchPoint(const std::string& target, Vec2& out) const {
    std::string error;
    if (!ScreenPoint(target, out, error)) return Fail(error);
    return OnScreen(out, target);
}

void ScriptRunner::PointerDown(Vec2 screen) {
    _pointer = screen;
    _pointerDown = true;
    // The input is handed over before the frame is played, so that frame can already react to it.
    // PointerMove and PointerUp keep the same order.
    if (hooks.pointerDown) hooks.pointerDown(screen);
    Frames(1);
}

void ScriptRunner::PointerMove(Vec2 screen) {
    _pointer = screen;
    if (hooks.pointerMove) hooks.pointerMove(screen);
    Frames(1);
}

void ScriptRunner::PointerUp() {
    _pointerDown = false;
    if (hooks.pointerUp) hooks.pointerUp();
    Frames(1);
}

// Check has already enforced each verb's argument counts, so the functions read their required
// arguments without testing the size and examine only the optional ones. They take the runner as a
// parameter instead of capturing this.
void ScriptRunner::AddBuiltInVerbs() {
    using Args = const std::vector<std::string>&;
    auto seconds = [](const std::string& s, float& out) { return ParseFloat(s, out) && out >= 0; };

    AddVerb("wait", 1, 1, "wait SECONDS", [seconds](ScriptRunner& r, Args a) {
        float s;
        if (!seconds(a[0], s)) return Error("expected seconds, got '" + a[0] + "'");
        r.Seconds(s);
        return Ok();
    });
    AddVerb("frames", 1, 1, "frames N", [](ScriptRunner& r, Args a) {
        float n;
        if (!ParseFloat(a[0], n) || n < 0) return Error("expected a number of frames, got '" + a[0] + "'");
        // The fraction is cut off: 'frames 2.9' plays two.
        r.Frames(int(n));
        return Ok();
    });
    AddVerb("tap", 1, 1, "tap TARGET", [](ScriptRunner& r, Args a) {
        Vec2 p;
        if (Result touch = r.TouchPoint(a[0], p); touch.status != Status::Ok) return touch;
        // A tap lasts two frames, one with the finger down and one after it lifts.
        r.PointerDown(p);
        r.PointerUp();
        return Ok();
    });
    AddVerb("press", 1, 1, "press TARGET", [](ScriptRunner& r, Args a) {
        Vec2 p;
        if (Result touch = r.TouchPoint(a[0], p); touch.status != Status::Ok) return touch;
        // The finger stays down over the following lines until a later verb lifts it.
        r.PointerDown(p);
        return Ok();
    });
    AddVerb("release", 0, 0, "release", [](ScriptRunner& r, Args) {
        r.PointerUp();
        return Ok();
    });
    AddVerb("hold", 2, 2, "hold TARGET SECONDS", [seconds](ScriptRunner& r, Args a) {
        Vec2 p;
        float s;
        if (!seconds(a[1], s)) return Error("expected seconds, got '" + a[1] + "'");
        if (Result touch = r.TouchPoint(a[0], p); touch.status != Status::Ok) return touch;
        // PointerDown plays a frame of its own, so even 'hold X 0' keeps the finger down for one.
        // With a step of 1/60 s, half a second makes 1 + 30 + 1 = 32 frames.
        r.PointerDown(p);
        r.Seconds(s);
        r.PointerUp();
        return Ok();
    });
    // Each form resolves and checks its points before the finger goes down, so a refused drag
    // leaves no pointer pressed.
    AddVerb("drag", 3, 7,
            "drag TARGET to TARGET [over SECONDS] | drag TARGET by DX DY [over SECONDS] | "
            "drag TARGET around CENTRE by DEGREES [over SECONDS]",
            [seconds](ScriptRunner& r, Args a) {
                Vec2 from, to;
                std::string e;
                size_t next;
                if (a[1] == "around") {
                    // Along a circle about CENTRE, through DEGREES (positive anticlockwise, several turns
                    // allowed), at most 10 degrees a frame.
                    Vec2 centre;
                    float degrees;
                    if (a.size() < 5 || a[3] != "by" || !ParseFloat(a[4], degrees))
                        return Error("expected: drag TARGET around CENTRE by DEGREES [over SECONDS]");
                    if (!r.ScreenPoint(a[0], from, e) || !r.ScreenPoint(a[2], centre, e)) return Fail(e);
                    float over = 0.25f;
                    // Five arguments mean no duration and seven mean 'over SECONDS'; six are
                    // refused.
                    if (a.size() > 5 && (a.size() != 7 || a[5] != "over" || !seconds(a[6], over)))
                        return Error("expected 'over SECONDS' at the end of the drag");
                    const Vec2 arm = from - centre;
                    const float radius = std::hypot(arm.x, arm.y);
                    // Within a pixel of the centre there is no useful direction from which to
                    // start the turn.
                    if (radius < 1) return Fail("'" + a[0] + "' is at the centre of its circle");
                    const float start = std::atan2(arm.y, arm.x);
                    int steps = std::max(2, int(std::lround(over / r.GetEngine().GetClock().Step())));
                    // Raises the count until no move turns more than 10 degrees. At 1/60 s a step,
                    // 720 degrees over 0.25 s takes 72 moves instead of 15, so the drag lasts
                    // longer than asked.
                    steps = std::max(steps, int(std::ceil(std::fabs(degrees) / 10)));
                    auto along = [&](int i) {
                        // Step 0 is the starting angle and the last step the full turn, so 360
                        // degrees ends where it began, up to rounding.
                        const float angle = start + degrees * (3.14159265f / 180) * float(i) / float(steps);
                        return centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
                    };
                    // A circle can leave the screen between two points that are on it, so each
                    // step is tested, before the finger goes down.
                    for (int i = 0; i <= steps; ++i)
                        if (Result touch = r.OnScreen(along(i), "the circle about " + a[2]);
                            touch.status != Status::Ok)
                            return touch;
                    r.PointerDown(from);
                    for (int i = 1; i <= steps; ++i)
                        r.PointerMove(along(i));
                    r.PointerUp();
                    return Ok();
                }
                if (a[1] == "to") {
                    if (a.size() != 3 && a.size() != 5)
                        return Error("expected: drag TARGET to TARGET [over SECONDS]");
                    if (!r.ScreenPoint(a[0], from, e) || !r.ScreenPoint(a[2], to, e)) return Fail(e);
                    next = 3;
                } else if (a[1] == "by") {
                    float dx, dy;
                    if (a.size() < 4 || !ParseFloat(a[2], dx) || !ParseFloat(a[3], dy))
                        return Error("expected: drag TARGET by DX DY [over SECONDS]");
                    Vec3 w;
                    if (!r.WorldPoint(a[0], w, e) || !r.ScreenPoint(a[0], from, e)) return Fail(e);
                    // DX and DY are world units, so they are added in the world and the sum is
                    // projected: from (2, 1), 'by 3 0' ends at the screen point of (5, 1).
                    auto s = r.hooks.worldToScreen ? r.hooks.worldToScreen({w.x + dx, w.y + dy, w.z})
                                                   : std::nullopt;
                    if (!s) return Fail("no camera for the drag of '" + a[0] + "'");
                    to = *s;
                    next = 4;
                } else {
                    return Error("expected 'to' or 'by' after the drag's target");
                }
                float over = 0.25f;
                // next is the index where 'over' would stand: 3 after the 'to' form, 4 after 'by'.
                if (a.size() > next) {
                    if (a.size() != next + 2 || a[next] != "over" || !seconds(a[next + 1], over))
                        return Error("expected 'over SECONDS' at the end of the drag");
                }
                // The screen is a rectangle: a straight drag between two points on it stays on it.
                for (const auto& [p, what] :
                     {std::pair<Vec2, std::string>{from, a[0]}, {to, "the end of the drag"}})
                    if (Result touch = r.OnScreen(p, what); touch.status != Status::Ok) return touch;
                // At 1/60 s a step, the default 0.25 s gives 15 moves, and 'over 0' still gives
                // two. The moves count from 1 because PointerDown has already covered the start.
                int steps = std::max(2, int(std::lround(over / r.GetEngine().GetClock().Step())));
                r.PointerDown(from);
                for (int i = 1; i <= steps; ++i)
                    r.PointerMove(eng::Lerp(from, to, float(i) / float(steps)));
                r.PointerUp();
                return Ok();
            });
    AddVerb("tilt", 3, 5, "tilt X Y Z [for SECONDS]", [seconds](ScriptRunner& r, Args a) {
        Vec3 v;
        if (!ParseFloat(a[0], v.x) || !ParseFloat(a[1], v.y) || !ParseFloat(a[2], v.z))
            return Error("expected three numbers (units of gravity)");
        // A negative value marks that no 'for' was given: the tilt then stays in force for the
        // following lines, while with 'for' it is removed once the time is up.
        float s = -1;
        if (a.size() > 3 && (a.size() != 5 || a[3] != "for" || !seconds(a[4], s)))
            return Error("expected 'for SECONDS' after the reading");
        if (r.hooks.tilt) r.hooks.tilt(v);
        if (s >= 0) {
            r.Seconds(s);
            if (r.hooks.tilt) r.hooks.tilt(std::nullopt);
        }
        r.Frames(1);
        return Ok();
    });
    // Random fingers and tilts (seeded, so a failure replays): taps, drags, holds and tilts anywhere on the
    // screen for FRAMES frames, through the same input path as the other verbs.
    AddVerb("monkey", 1, 3, "monkey FRAMES [seed N]", [](ScriptRunner& r, Args a) {
        float frames = 0, seed = 1;
        if (!ParseFloat(a[0], frames) || frames < 1) return Error("expected a number of frames");
        if (a.size() > 1 && (a.size() != 3 || a[1] != "seed" || !ParseFloat(a[2], seed)))
            return Error("expected 'seed N' after the frames");
        // Each random choice comes from this one generator, so adding, removing or reordering a
        // draw changes what a given seed plays.
        std::mt19937 dice{unsigned(seed)};
        auto uniform = [&dice](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(dice);
        };
        auto count = [&dice](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(dice); };
        const float w = float(r.GetEngine().GetRenderer().Width()),
                    h = float(r.GetEngine().GetRenderer().Height());
        // A braced list is evaluated left to right, so x is drawn before y with any compiler.
        // Function arguments would not promise that order, and seeds could then play differently.
        auto point = [&] { return Vec2{uniform(0, w - 1), uniform(0, h - 1)}; };
        const uint64_t start = r.GetEngine().GetClock().FrameCount();
        // Once a quit is requested or the cap is reached, Frames plays nothing and the clock
        // stands still, so without those two tests the loop would not end. An action already begun
        // is finished, so the run can pass FRAMES: a hold may take up to 62 frames.
        while (r.GetEngine().GetClock().FrameCount() - start < uint64_t(frames) &&
               !r.GetEngine().QuitRequested() && !r.AtFrameLimit()) {
            switch (count(0, 4)) {
            case 0: // tap
                r.PointerDown(point());
                r.PointerUp();
                break;
            case 1: { // drag, slow or fast
                const Vec2 from = point(), to = point();
                const int steps = count(1, 20);
                r.PointerDown(from);
                for (int i = 1; i <= steps; ++i)
                    r.PointerMove(eng::Lerp(from, to, float(i) / float(steps)));
                r.PointerUp();
                break;
            }
            case 2: // hold
                r.PointerDown(point());
                r.Frames(count(10, 60));
                r.PointerUp();
                break;
            case 3: // tilt or shake
                if (r.hooks.tilt)
                    r.hooks.tilt(Vec3{uniform(-1.5f, 1.5f), uniform(-1.5f, 1.5f), uniform(-1.5f, 1.5f)});
                r.Frames(count(5, 30));
                // Removes the override, so the random tilt does not carry over into the next
                // action.
                if (r.hooks.tilt) r.hooks.tilt(std::nullopt);
                break;
            default:
                r.Frames(count(1, 10));
            }
        }
        return Ok();
    });
    AddVerb("key", 1, 3, "key NAME [for SECONDS]", [seconds](ScriptRunner& r, Args a) {
        float s = 0;
        if (a.size() > 1 && (a.size() != 3 || a[1] != "for" || !seconds(a[2], s)))
            return Error("expected 'for SECONDS' after the key's name");
        if (r.hooks.key) r.hooks.key(a[0], true);
        // The key is down for this frame even without 'for'. With a step of 1/60 s, 'for 0.5'
        // holds it for 31 frames, and one more follows the release.
        r.Frames(1);
        r.Seconds(s);
        if (r.hooks.key) r.hooks.key(a[0], false);
        r.Frames(1);
        return Ok();
    });
    // The phone's Back key, pressed for one frame (the desktop's Escape is `key Escape`).
    AddVerb("back", 0, 0, "back", [](ScriptRunner& r, Args) {
        if (r.hooks.key) r.hooks.key(eng::Input::BACK_KEY, true);
        r.Frames(1);
        if (r.hooks.key) r.hooks.key(eng::Input::BACK_KEY, false);
        r.Frames(1);
        return Ok();
    });
    AddVerb("expect active", 1, 1, "expect active TARGET", [](ScriptRunner& r, Args a) {
        eng::GameObject* go = r.FindTarget(a[0]);
        if (!go) return Fail("no object '" + a[0] + "' in the scene");
        if (!go->ActiveInHierarchy()) return Fail("'" + a[0] + "' is not active");
        return Ok();
    });
    AddVerb("expect inactive", 1, 1, "expect inactive TARGET", [](ScriptRunner& r, Args a) {
        eng::GameObject* go = r.FindTarget(a[0]);
        if (!go && a[0][0] != '/') return Ok(); // a name search sees only active objects
        // A path must lead to an object even when that object is inactive, so a misspelt path does
        // not pass as 'inactive'.
        if (!go) return Fail("no object '" + a[0] + "' in the scene");
        if (go->ActiveInHierarchy()) return Fail("'" + a[0] + "' is active");
        return Ok();
    });
    AddVerb("expect text", 2, 2, "expect text TARGET \"...\"", [](ScriptRunner& r, Args a) {
        eng::GameObject* go = r.FindTarget(a[0]);
        if (!go) return Fail("no object '" + a[0] + "' in the scene");
        auto text = r.hooks.textOf ? r.hooks.textOf(go) : std::nullopt;
        if (!text) return Fail("'" + a[0] + "' shows no text");
        if (*text != a[1]) return Fail("'" + a[0] + "' shows \"" + *text + "\", not \"" + a[1] + "\"");
        return Ok();
    });
    AddVerb("expect pref", 2, 2, "expect pref KEY VALUE", [](ScriptRunner& r, Args a) {
        auto v = r.hooks.pref ? r.hooks.pref(a[0]) : std::nullopt;
        if (!v) return Fail("no stored value '" + a[0] + "'");
        // Values are compared as text: a stored 7 equals '7' but not '7.0'.
        if (*v != a[1]) return Fail("stored '" + a[0] + "' is " + *v + ", not " + a[1]);
        return Ok();
    });
    AddVerb("screenshot", 1, 1, "screenshot FILE.png", [](ScriptRunner& r, Args a) {
        std::string e;
        if (!r.hooks.screenshot) return Error("this run cannot take screenshots");
        if (!r.hooks.screenshot(a[0], e)) return Error("cannot write '" + a[0] + "': " + e);
        return Ok();
    });
    // Recorded input replays at the frames it happened.
    AddVerb("at", 1, 1, "at FRAME", [](ScriptRunner& r, Args a) {
        float f;
        if (!ParseFloat(a[0], f) || f < 0) return Error("expected a frame number");
        // Stops one frame short: for 'at 12' it plays until the count is 11, so the input lines
        // that follow are handed over before the next frame is played. A frame number already
        // reached plays nothing.
        while (r.GetEngine().GetClock().FrameCount() + 1 < uint64_t(f) && !r.GetEngine().QuitRequested() &&
               !r.AtFrameLimit())
            r.Frames(1);
        return Ok();
    });
    // Builds the functions for 'pointer down' and 'pointer move'. Unlike 'press' they play no
    // frame, so several recorded events can fall in the same one; time moves on at a later line
    // such as 'at' or 'frames'.
    auto pointerAt = [](bool down) {
        return [down](ScriptRunner& r, Args a) {
            Vec2 p;
            if (!ParseFloat(a[0], p.x) || !ParseFloat(a[1], p.y)) return Error("expected screen X Y");
            r._pointer = p;
            if (down) {
                r._pointerDown = true;
                if (r.hooks.pointerDown) r.hooks.pointerDown(p);
            } else if (r.hooks.pointerMove) {
                r.hooks.pointerMove(p);
            }
            return Ok();
        };
    };
    AddVerb("pointer down", 2, 2, "pointer down X Y", pointerAt(true));
    AddVerb("pointer move", 2, 2, "pointer move X Y", pointerAt(false));
    AddVerb("pointer up", 0, 0, "pointer up", [](ScriptRunner& r, Args) {
        r._pointerDown = false;
        if (r.hooks.pointerUp) r.hooks.pointerUp();
        return Ok();
    });
    // A recorded script's set-up lines: the app applies them before the engine starts.
    AddVerb("seed", 1, 1, "seed N", [](ScriptRunner&, Args a) {
        float n;
        return ParseFloat(a[0], n) ? Ok() : Error("expected a whole number");
    });
    AddVerb("size", 1, 1, "size WIDTHxHEIGHT", [](ScriptRunner&, Args a) {
        // w and h serve only to test the text and are then dropped.
        int w = 0, h = 0;
        return ParseScreenSize(a[0], w, h) ? Ok()
                                           : Error("expected WIDTHxHEIGHT, 16 to 8192 pixels each way");
    });
    // Match prefers the two-word name, so 'key down Left' comes here and is not read as 'key' with
    // a key called 'down'. No frame is played, as with the recorded pointer lines.
    AddVerb("key down", 1, 1, "key down NAME", [](ScriptRunner& r, Args a) {
        if (r.hooks.key) r.hooks.key(a[0], true);
        return Ok();
    });
    AddVerb("key up", 1, 1, "key up NAME", [](ScriptRunner& r, Args a) {
        if (r.hooks.key) r.hooks.key(a[0], false);
        return Ok();
    });
}

} // namespace vr
