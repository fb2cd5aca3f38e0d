#include "app/App.h"

#include "app/DemoController.h"
#include "app/Linter.h"
#include "app/Recorder.h"
#include "app/ScriptRunner.h"
#include "app/TraceWriter.h"
#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#ifdef VR_HAS_GAME
#include "app/GameVerbs.h"
#include "game/GameTypes.h"
#endif

#include <charconv>
#include <cstdio>

namespace vr {

const char* App::DefaultScene() {
    return "scenes/main.json";
}

bool App::LoadScene(eng::Engine& engine) {
    std::string scene = _cl.scene;
    if (scene.empty()) {
        scene = DefaultScene();
        if (engine.GetResources().Resolve(scene).empty()) scene = "scenes/demo.json";
    }
    eng::LoadErrors errors;
    eng::GameObject* root = nullptr;
    std::string text;
    // A scene may be an asset path or a file anywhere (an author's work in progress).
    if (engine.GetResources().Resolve(scene).empty() && eng::AssetFiles::ReadTextFile(scene, text)) {
        root = engine.Templates().InstantiateJson(text, scene, nullptr, errors);
    } else {
        root = engine.Templates().Instantiate(scene, nullptr, errors);
    }
    if (!root) {
        std::fprintf(stderr, "vaultrush: the scene could not be loaded:\n%s", errors.Joined().c_str());
        return false;
    }
    return true;
}

bool App::Screenshot(eng::Engine& engine, const std::string& path, std::string& error) {
    ScriptRunner runner(engine);
    WireHooks(runner, engine);
    if (!runner.hooks.screenshot) {
        error = "this build cannot draw";
        return false;
    }
    return runner.hooks.screenshot(path, error);
}

int App::Play(eng::Engine& engine) {
    if (!_cl.script.empty()) {
        std::vector<ScriptLine> lines;
        std::string error;
        if (!Script::Load(_cl.script, lines, error)) {
            std::fprintf(stderr, "vaultrush: %s\n", error.c_str());
            return 2;
        }
        ScriptRunner runner(engine);
        WireHooks(runner, engine);
        TraceWriter trace;
        if (!_cl.trace.empty()) {
            if (!trace.Open(_cl.trace, error)) {
                std::fprintf(stderr, "vaultrush: %s\n", error.c_str());
                return 2;
            }
            runner.hooks.afterLine = [&trace, &engine](int line) { trace.Write(engine, line); };
        }
        // --frames bounds the whole run, the script included.
        if (_cl.frames >= 0) runner.SetFrameLimit(_cl.frames);
        ScriptRunner::Result r = runner.Run(lines);
        if (r.status != ScriptRunner::Status::Ok) {
            std::fprintf(stderr, "vaultrush: %s: %s\n", _cl.script.c_str(), r.message.c_str());
            return int(r.status);
        }
        return 0;
    }
    if (_cl.frames >= 0) {
        engine.Run(_cl.frames);
        return 0;
    }
    while (!engine.QuitRequested())
        engine.Step();
    return 0;
}

/// A recorded script names the seed and screen size it was played with; a replay starts the same way.
/// Applies a script's set-up lines (seed, size) before the engine starts; false, with `error` naming the
/// line, when one is out of range.
static bool ApplyScriptSetup(CommandLine& cl, std::string& error) {
    std::vector<ScriptLine> lines;
    if (cl.script.empty() || !Script::Load(cl.script, lines, error)) {
        error.clear(); // the script runner reports a script it cannot read
        return true;
    }
    for (const ScriptLine& l : lines) {
        if (l.words.size() != 2) continue;
        uint64_t seed = 0;
        const std::string& w = l.words[1];
        if (l.words[0] == "seed" && !cl.seed &&
            std::from_chars(w.data(), w.data() + w.size(), seed).ec == std::errc())
            cl.seed = seed;
        if (l.words[0] == "size" && !ParseScreenSize(w, cl.width, cl.height)) {
            error = cl.script + ": line " + std::to_string(l.number) +
                    ": size expects WIDTHxHEIGHT (16 to 8192 pixels each way), got '" + w + "'";
            return false;
        }
    }
    return true;
}

int App::Run() {
    std::string setupError;
    if (!ApplyScriptSetup(_cl, setupError)) {
        std::fprintf(stderr, "vaultrush: %s\n", setupError.c_str());
        return 2;
    }
    eng::EngineOptions options;
    options.headless = _cl.headless || _cl.lint; // checking data needs no window
    options.width = _cl.width;
    options.height = _cl.height;
    // The rooms are laid out for phones and tablets held upright: from a 2:5 phone to a 3:4 tablet the
    // picture fills the screen, and any wider or taller screen shows that shape between black bars.
    options.minAspect = 0.4f;
    options.maxAspect = 0.75f;
    options.storeDir = _cl.storeDir; // empty: the user's data folder
    options.language = _cl.language;
    options.seed = _cl.seed.value_or(0);
    options.fixedStep = !_cl.record.empty(); // a recording replays frame for frame
    options.drawEveryFrame = _cl.drawEveryFrame;
    // Scripts, recordings and their replays take the same frames on any machine and at any speed.
    options.waitForWorkers = options.headless || options.fixedStep;
    eng::Engine engine(options);
    DemoController::Register(eng::Registry::Instance());
#ifdef VR_HAS_GAME
    RegisterGameTypes(eng::Registry::Instance());
    RegisterGameLoaders(engine.GetResources());
#endif
    if (_cl.lint) {
        Linter linter(engine);
        std::vector<std::string> problems = linter.Run();
        std::vector<std::string> warnings = linter.Warnings();
        if (_cl.strict) {
            problems.insert(problems.end(), warnings.begin(), warnings.end());
            warnings.clear();
        }
        for (const std::string& w : warnings)
            std::fprintf(stderr, "warning: %s\n", w.c_str());
        for (const std::string& p : problems)
            std::fprintf(stderr, "%s\n", p.c_str());
        std::printf("lint: %zu templates checked, %zu problems, %zu warnings\n", linter.Templates().size(),
                    problems.size(), warnings.size());
        return problems.empty() ? 0 : 2;
    }
    // A broken translation file is a data error like any other: a headless run (CI, a script) stops on it.
    if (options.headless) {
        bool broken = false;
        for (const std::string& lang : eng::Localization::Languages())
            broken = !engine.GetLocalization().Problems(lang).empty() || broken;
        if (broken) return 2;
    }
    if (!LoadScene(engine)) return 2;
#ifdef VR_HAS_GAME
    if (!_cl.room.empty()) {
        std::string error;
        if (!StartInRoom(engine, _cl.room, error)) {
            std::fprintf(stderr, "vaultrush: %s\n", error.c_str());
            return 2;
        }
    }
#endif
    Recorder recorder;
    if (!_cl.record.empty()) {
        std::string error;
        if (!recorder.Start(engine, _cl.record, options.seed, error)) {
            std::fprintf(stderr, "vaultrush: %s\n", error.c_str());
            return 2;
        }
    }
    int status = Play(engine);
    recorder.Stop();
    if (!_cl.screenshot.empty()) {
        std::string error;
        if (!Screenshot(engine, _cl.screenshot, error)) {
            std::fprintf(stderr, "vaultrush: cannot write the screenshot '%s': %s\n", _cl.screenshot.c_str(),
                         error.c_str());
            if (status == 0) status = 2;
        }
    }
    return status;
}

} // namespace vr
