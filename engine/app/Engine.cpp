/*
 * Builds the engine's services, drives them frame by frame and takes them down again. The
 * constructor publishes the instance through g_engine, which Get hands out and which keeps a
 * second engine from starting. Services are created in order of need, since several hold
 * references to earlier ones. Run and RunUntilQuit repeat Step and look at _quit between frames,
 * so a quit request lets the current frame finish.
 */
#include "engine/app/Engine.h"

#include "engine/app/EngineTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/Registry.h"
#include "engine/input/EventSystem.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Screen.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace eng {

static Engine* g_engine = nullptr;

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    // An object whose constructor throws gets no destructor call, so a refused second engine
    // leaves g_engine pointing at the first.
    if (g_engine) throw std::logic_error("only one Engine may run at a time");
    if (_options.assetRoots.empty()) {
        std::string error;
        _options.assetRoots = AssetFiles::FindRoots(error);
        if (_options.assetRoots.empty()) throw std::runtime_error(error);
    }
    g_engine = this;
    // Only a window without fixedStep follows real time; RunUntilQuit paces that mode alone.
    _clock = std::make_unique<Clock>(_options.headless || _options.fixedStep ? Clock::Mode::Manual
                                                                             : Clock::Mode::Real);
    Screen::Set(_options.width, _options.height, Screen::Dpi());
    // A window's sound device opens on a thread of its own once the first frame is drawn.
    _audio = CreateAudioDevice(_options.headless, *_clock);
    // The option and the cache use an empty string differently: ":memory:" is passed on as an
    // empty folder, while an empty option becomes the default folder.
    RasterCache::Shared().SetFolder(_options.cacheDir == ":memory:" ? std::string()
                                    : _options.cacheDir.empty()     ? RasterCache::DefaultFolder()
                                                                    : _options.cacheDir);
    _renderer =
        std::make_unique<Renderer>(Renderer::Options{_options.headless, _options.width, _options.height,
                                                     "Vault Rush", _options.minAspect, _options.maxAspect});
    _canvases = std::make_unique<CanvasPass>(*_renderer);
    _resources = std::make_unique<Resources>(_options.assetRoots);
    RegisterEngineTypes(Registry::Instance());
    RegisterEngineLoaders(*_resources);
    _physics = std::make_unique<PhysicsWorld>();
    _input = std::make_unique<Input>(!_options.headless);
    // The handlers capture this, which stays valid because an Engine can be neither copied nor
    // moved.
    _input->SetQuitHandler([this] { RequestQuit(); });
    _input->SetResizeHandler([this](int, int) { _renderer->SyncWindowSize(); });
    _animators = std::make_unique<AnimatorSystem>();
    _scene = std::make_unique<Scene>();
    _templates = std::make_unique<TemplateLoader>(*_scene, *_resources);
    _templates->SetFinishLoadsAtOnce(_options.waitForWorkers);
    _tweens = std::make_unique<TweenManager>();
    _routines = std::make_unique<RoutineScheduler>(*_clock);
    _platform = std::make_unique<Platform>(_options.headless);
    _platform->SetQuitHandler([this] { RequestQuit(); });
    _queue = std::make_unique<MainThreadQueue>();
    _http = std::make_unique<HttpClient>(*_queue);
    _store = std::make_unique<Store>(_options.storeDir.empty() ? Platform::PrefPath() : _options.storeDir);
    _bus = std::make_unique<EventBus>();
    _random = std::make_unique<Random>(_options.seed);
    _localization = std::make_unique<Localization>(*_resources);
    _localization->SetLanguage(_options.language.empty() ? Localization::SystemLanguage()
                                                         : _options.language);
}

Engine::~Engine() {
    _audio->StopOpening(); // before the window and input stop SDL
    // The scene is emptied while the services still exist and Get() still works, so components can
    // use both as they go.
    _scene->Clear();
    _routines->Clear();
    // Reset by hand because members are destroyed in reverse order: the templates, tweens and
    // routines, declared after the scene, would otherwise go before it.
    _scene.reset();
    g_engine = nullptr;
}

Engine& Engine::Get() {
    if (!g_engine) throw std::logic_error("no Engine is running");
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

void Engine::Step() {
    StepUpdate();
    StepDraw();
    StepEnd();
}

void Engine::StepUpdate() {
    // The tick comes first, so the delta times read below belong to this frame.
    _clock->Tick();
    _queue->RunPending();
    _input->Update();
    if (EventSystem* events = EventSystem::Current()) events->Process(*_input);
    _physics->Advance(_clock->DeltaTime());
    _scene->RunStarts();
    _scene->Update();
    _tweens->Update(_clock->DeltaTime(), _clock->UnscaledDeltaTime());
    // Running after the tweens means that where both set the same property, the animator's value
    // replaces the tween's.
    _animators->Update(_clock->DeltaTime());
    _routines->Update();
    _scene->LateUpdate();
    // Layout belongs to the frame, not to its drawing: a frame nobody draws places the screens the same way.
    CanvasPass::LayoutAll();
}

void Engine::StepDraw() {
    // With a window, drawEveryFrame makes no difference.
    if (_options.headless && !_options.drawEveryFrame)
        _renderer->SkipFrame();
    else
        _renderer->RenderFrame();
}

void Engine::StepEnd() {
    // Runs after drawing, so this flush frees nothing while the update or the drawing still works
    // on the scene.
    _scene->FlushDestroyed();
    _audio->Update();
}

void Engine::Run(int frames) {
    for (int i = 0; i < frames && !_quit; ++i)
        Step();
}

void Engine::RunUntilQuit() {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    while (!_quit) {
        Step();
        if (_targetFrameRate <= 0 || _clock->GetMode() != Clock::Mode::Real) continue;
        // The deadline advances from the previous one and not from now, so small oversleeps do not
        // add up. At 60 frames per second the step is 16666 microseconds.
        next += std::chrono::microseconds(1000000 / _targetFrameRate);
        auto now = clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now; // a slow frame: do not try to catch up
    }
}

} // namespace eng
