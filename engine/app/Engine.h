#pragma once
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/bus/EventBus.h"
#include "engine/core/Scene.h"
#include "engine/coro/RoutineScheduler.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/i18n/Localization.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasPass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// How the engine starts: with a window or headless, screen size, store folder, seed, language.
struct EngineOptions {
    bool headless = true;
    int width = 540;
    int height = 960;
    // The play area keeps a width / height within these bounds (0: open) in an output of any other shape,
    // centred between black bars; pointers map through the same placement.
    float minAspect = 0;
    float maxAspect = 0;
    std::string storeDir = ":memory:"; // a folder; empty: the user's data folder; ":memory:" keeps nothing
    uint64_t seed = 0;
    bool fixedStep = false; // a window with the manual 1/60 s clock (recording; headless always is)
    std::string language;   // empty: the stored or the system language
    std::vector<std::string> assetRoots; // empty: the folder found at run time (AssetFiles::FindRoots)
    // Where rasterised pictures are kept between runs: empty, the user's cache folder; ":memory:" keeps them
    // in memory only.
    std::string cacheDir;
    // Headless frames are drawn only when a picture is wanted (a screenshot, a pixel read); set this to draw
    // every frame (benchmarks of the drawing itself).
    bool drawEveryFrame = false;
    // Work handed to other threads — a room template's load, the ad stand-in's callbacks — is waited for
    // within the frame that hands it over, so scripted runs take the same frames on any machine at any load;
    // otherwise the main loop keeps running while the workers do it.
    bool waitForWorkers = false;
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
    /// The sound device: the mixer, or the null device when headless or without sound hardware.
    AudioDevice& Audio() { return *_audio; }
    TemplateLoader& Templates() { return *_templates; }
    /// The persistent key-value store (the store folder of the options, else the user's data folder).
    Store& GetStore() { return *_store; }
    EventBus& Bus() { return *_bus; }
    Localization& GetLocalization() { return *_localization; }
    /// Work other threads hand to the main loop; run at the start of each frame.
    MainThreadQueue& Queue() { return *_queue; }
    /// The one seedable random generator, seeded from the options.
    Random& GetRandom() { return *_random; }
    HttpClient& Http() { return *_http; }
    Platform& GetPlatform() { return *_platform; }
    /// Every playing tween and sequence; advanced after Update each frame.
    TweenManager& Tweens() { return *_tweens; }
    /// Every running frame-sequence routine; resumed after the animators each frame.
    RoutineScheduler& Routines() { return *_routines; }
    /// Every enabled animator; evaluated after the tweens each frame.
    AnimatorSystem& Animators() { return *_animators; }
    /// Draws each frame: a window, or an off-screen surface when headless.
    Renderer& GetRenderer() { return *_renderer; }
    /// The 2D physics world: colliders, fixed 50 Hz step, point and ray queries.
    PhysicsWorld& Physics() { return *_physics; }
    /// The pointer, keys and accelerometer of the current frame, and the injection of readings.
    Input& GetInput() { return *_input; }
    /// The overlay pass that draws the UI canvases after the world.
    CanvasPass& Canvases() { return *_canvases; }

    /// Runs one frame: queued work, input, events, physics, Update, tweens, animators, sequences,
    /// LateUpdate, drawing, end-of-frame destruction.
    void Step();
    /// The three parts of Step, for benchmarks that time them apart: everything up to LateUpdate,
    /// drawing, and the end of the frame (destruction, finished sounds).
    void StepUpdate();
    void StepDraw();
    void StepEnd();
    /// Runs `frames` frames.
    void Run(int frames);
    /// Set by the quit request of the window or the game.
    bool QuitRequested() const { return _quit; }
    /// Frames per second the desktop loop aims at (0: as fast as drawing allows); vsync may hold it lower.
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int TargetFrameRate() const { return _targetFrameRate; }
    /// Runs frames until quit, paced to the target frame rate on the real clock.
    void RunUntilQuit();
    void RequestQuit() { _quit = true; }

private:
    EngineOptions _options;
    std::unique_ptr<MainThreadQueue> _queue;
    std::unique_ptr<HttpClient> _http; // destroyed before the queue it posts to
    std::unique_ptr<Store> _store;
    std::unique_ptr<EventBus> _bus;
    std::unique_ptr<Localization> _localization;
    std::unique_ptr<Random> _random;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<Clock> _clock;
    std::unique_ptr<AudioDevice> _audio;   // outlives the clips the resources cache
    std::unique_ptr<Renderer> _renderer;   // outlives the pictures the resources cache
    std::unique_ptr<CanvasPass> _canvases; // removes its pass before the renderer goes
    std::unique_ptr<Resources> _resources;
    std::unique_ptr<PhysicsWorld> _physics; // outlives the scene's colliders
    std::unique_ptr<Input> _input;
    std::unique_ptr<AnimatorSystem> _animators; // outlives the scene's animators
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<TemplateLoader> _templates;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<RoutineScheduler> _routines;
    bool _quit = false;
    int _targetFrameRate = 60;
};

} // namespace eng
