#include "engine/app/Engine.h"

#include <stdexcept>

#include "engine/app/EngineTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/Registry.h"
#include "engine/render/Screen.h"

namespace eng {

static Engine* g_engine = nullptr;

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (g_engine) throw std::logic_error("only one Engine may run at a time");
    g_engine = this;
    _clock = std::make_unique<Clock>(_options.headless ? Clock::Mode::Manual : Clock::Mode::Real);
    Screen::Set(_options.width, _options.height, Screen::Dpi());
    if (_options.assetRoots.empty()) _options.assetRoots = {VR_SOURCE_ASSETS, VR_BUILD_ASSETS};
    _audio = CreateAudioDevice(_options.headless, *_clock);
    _resources = std::make_unique<Resources>(_options.assetRoots);
    RegisterEngineTypes(Registry::Instance());
    RegisterEngineLoaders(*_resources);
    _scene = std::make_unique<Scene>();
    _templates = std::make_unique<TemplateLoader>(*_scene, *_resources);
    _tweens = std::make_unique<TweenManager>();
    _platform = std::make_unique<Platform>(_options.headless);
    _platform->SetQuitHandler([this] { RequestQuit(); });
    _queue = std::make_unique<MainThreadQueue>();
    _http = std::make_unique<HttpClient>(*_queue);
    _store = std::make_unique<Store>(_options.storeDir.empty() ? Platform::PrefPath() : _options.storeDir);
    _bus = std::make_unique<EventBus>();
    _random = std::make_unique<Random>(_options.seed);
    _localization = std::make_unique<Localization>(*_resources);
    _localization->SetLanguage(_options.language.empty() ? Localization::SystemLanguage() : _options.language);
}

Engine::~Engine() {
    _scene->Clear();
    _scene.reset();
    g_engine = nullptr;
}

Engine& Engine::Get() {
    if (!g_engine) throw std::logic_error("no Engine is running");
    return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

void Engine::Step() {
    _clock->Tick();
    _queue->RunPending();
    // 2. input: window events, or readings injected by tests and scripts
    // 3. pointer-event dispatch (UI casters first, then the world caster)
    // 4. fixed-step physics
    _scene->RunStarts();
    _scene->Update();
    _tweens->Update(_clock->DeltaTime(), _clock->UnscaledDeltaTime());
    // 7. animators and their events, 8. frame sequences
    _scene->LateUpdate();
    // 10. drawing
    _scene->FlushDestroyed();
    _audio->Update();
}

void Engine::Run(int frames) {
    for (int i = 0; i < frames && !_quit; ++i) Step();
}

} // namespace eng
