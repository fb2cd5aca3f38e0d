#include "engine/app/Engine.h"

#include <stdexcept>

namespace eng {

static Engine* g_engine = nullptr;

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (g_engine) throw std::logic_error("only one Engine may run at a time");
    g_engine = this;
    _clock = std::make_unique<Clock>(_options.headless ? Clock::Mode::Manual : Clock::Mode::Real);
    _scene = std::make_unique<Scene>();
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
    _scene->RunStarts();
    _scene->Update();
    _scene->LateUpdate();
    _scene->FlushDestroyed();
}

void Engine::Run(int frames) {
    for (int i = 0; i < frames && !_quit; ++i) Step();
}

} // namespace eng
