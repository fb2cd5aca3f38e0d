#include "app/App.h"
#include "app/ScriptRunner.h"
#include "engine/app/Engine.h"

namespace vr {

void App::WireHooks(ScriptRunner& runner, eng::Engine& engine) {
    (void)runner;
    (void)engine;
}

} // namespace vr
