#pragma once
#include "app/CommandLine.h"

namespace eng {
class Engine;
}

namespace vr {

class ScriptRunner;

/// The game binary's main flow: start the engine, load the scene, play, script, record or benchmark.
class App {
public:
    explicit App(CommandLine cl) : _cl(std::move(cl)) {}
    /// Runs what the command line asks for; returns the process exit status.
    int Run();

    /// The scene a run starts in when none is named.
    static const char* DefaultScene();
    /// Connects a script runner to the engine's input, camera, store, texts and screenshots.
    static void WireHooks(ScriptRunner& runner, eng::Engine& engine);

private:
    bool LoadScene(eng::Engine& engine);
    int Play(eng::Engine& engine);
    bool Screenshot(eng::Engine& engine, const std::string& path, std::string& error);

    CommandLine _cl;
};

} // namespace vr
