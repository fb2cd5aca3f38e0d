#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/time/Clock.h"

namespace eng {

/// How the engine starts: with a window or headless, screen size, store folder, seed, language.
struct EngineOptions {
    bool headless = true;
    int width = 540;
    int height = 960;
    std::string storeDir;          // empty: the user's data folder
    uint64_t seed = 0;
    std::string language;          // empty: the stored or the system language
    std::vector<std::string> assetRoots; // empty: the source and build asset folders
};

/// Owns the scene and every engine service, and runs one frame at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine (one per process at a time).
    static Engine& Get();
    static bool Exists();

    const EngineOptions& Options() const { return _options; }
    Scene& GetScene() { return *_scene; }
    Clock& GetClock() { return *_clock; }
    Resources& GetResources() { return *_resources; }
    TemplateLoader& Templates() { return *_templates; }

    /// Runs one frame: queued work, input, events, physics, Update, tweens, animators, sequences,
    /// LateUpdate, drawing, end-of-frame destruction.
    void Step();
    /// Runs `frames` frames.
    void Run(int frames);
    /// Set by the quit request of the window or the game.
    bool QuitRequested() const { return _quit; }
    void RequestQuit() { _quit = true; }

private:
    EngineOptions _options;
    std::unique_ptr<Clock> _clock;
    std::unique_ptr<Resources> _resources;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<TemplateLoader> _templates;
    bool _quit = false;
};

} // namespace eng
