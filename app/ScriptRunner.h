#pragma once
#include "app/Script.h"
#include "engine/core/Math.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Engine;
class GameObject;
} // namespace eng

namespace vr {

/// Plays a script of player actions through the engine's input path, frame by frame.
class ScriptRunner {
public:
    enum class Status { Ok = 0, Failed = 1, Error = 2 };
    struct Result {
        Status status = Status::Ok;
        std::string message;
    };
    using VerbFn = std::function<Result(ScriptRunner&, const std::vector<std::string>& args)>;

    /// How the runner reaches the engine's modules (wired by the app; tests may replace any of them).
    struct Hooks {
        std::function<void(eng::Vec2)> pointerDown, pointerMove;
        std::function<void()> pointerUp;
        std::function<void(const std::string&, bool)> key;
        std::function<void(std::optional<eng::Vec3>)> tilt;
        std::function<bool(const std::string&, std::string&)> screenshot;
        std::function<std::optional<std::string>(eng::GameObject*)> textOf;
        std::function<std::optional<std::string>(const std::string&)> pref;
        /// Screen point of an object (its rectangle or collider); nullopt falls back to its position.
        std::function<std::optional<eng::Vec2>(eng::GameObject*)> screenPointOf;
        std::function<std::optional<eng::Vec2>(eng::Vec3)> worldToScreen;
        std::function<std::optional<eng::Vec3>(eng::Vec2)> screenToWorld;
        /// Called after each line has been played (its line number).
        std::function<void(int)> afterLine;
    };
    Hooks hooks;

    explicit ScriptRunner(eng::Engine& engine);

    /// Adds a verb of one or two words ("tap", "expect completed") taking minArgs..maxArgs arguments.
    void AddVerb(const std::string& name, int minArgs, int maxArgs, std::string usage, VerbFn fn);
    /// Checks that every line names a known verb with a fitting number of arguments (status Error if not).
    Result Check(const std::vector<ScriptLine>& lines) const;
    /// Checks, then plays every line; the first failure stops the script and names its line.
    Result Run(const std::vector<ScriptLine>& lines);
    /// Caps the frames the whole script may play; a script still going at the cap fails naming its line.
    void SetFrameLimit(int frames) { _frameLimit = frames; }
    /// The cap is reached: further frames are not played.
    bool AtFrameLimit() const { return _frameLimit >= 0 && _framesPlayed >= _frameLimit; }

    // Helpers for verbs.
    eng::Engine& GetEngine() { return _engine; }
    void Frames(int n);
    void Seconds(float seconds);
    /// An object by absolute path ("/Canvas/Menu/Play") or by name.
    eng::GameObject* FindTarget(const std::string& target) const;
    /// FindTarget, but an inactive object counts as missing; `error` says which it was.
    eng::GameObject* FindLiveTarget(const std::string& target, std::string& error) const;
    /// The screen point of a target: "X,Y" in world units, or an object's collider, rectangle or position.
    bool ScreenPoint(const std::string& target, eng::Vec2& out, std::string& error) const;
    /// The screen point a finger touches for a target (as ScreenPoint); a point outside the screen is a
    /// script error, since no finger can touch it.
    Result TouchPoint(const std::string& target, eng::Vec2& out) const;
    /// Ok when a finger can touch the screen point `p`; else a script error naming `what`.
    Result OnScreen(eng::Vec2 p, const std::string& what) const;
    /// A world point for "X,Y" or an object's centre.
    bool WorldPoint(const std::string& target, eng::Vec3& out, std::string& error) const;
    static bool ParseFloat(const std::string& s, float& out);
    static Result Ok() { return {}; }
    static Result Fail(std::string m) { return {Status::Failed, std::move(m)}; }
    static Result Error(std::string m) { return {Status::Error, std::move(m)}; }

    // Pointer actions through the input path (each one frame unless said otherwise).
    void PointerDown(eng::Vec2 screen);
    void PointerMove(eng::Vec2 screen);
    void PointerUp();
    eng::Vec2 PointerPosition() const { return _pointer; }

private:
    struct Verb {
        int minArgs, maxArgs;
        std::string usage;
        VerbFn fn;
    };
    const Verb* Match(const std::vector<std::string>& words, size_t& argStart) const;
    void AddBuiltInVerbs();

    eng::Engine& _engine;
    std::map<std::string, Verb> _verbs;
    eng::Vec2 _pointer;
    bool _pointerDown = false;
    int _frameLimit = -1; // -1: no cap
    int _framesPlayed = 0;
};

} // namespace vr
