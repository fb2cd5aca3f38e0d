#include "tests/fuzz/FuzzEngine.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#ifdef VR_FUZZ_GAME_TYPES
#include "game/GameTypes.h"
#endif

#include <memory>

namespace vr {

eng::Engine& FuzzEngine() {
    // Never destroyed: libFuzzer ends the process from inside a run, while other statics are going away.
    static eng::Engine* engine = [] {
        eng::EngineOptions options;
        options.assetRoots = {VR_BUILD_ASSETS};
        options.waitForWorkers = true;
        auto made = std::make_unique<eng::Engine>(options);
#ifdef VR_FUZZ_GAME_TYPES
        RegisterGameTypes(eng::Registry::Instance());
        RegisterGameLoaders(made->GetResources());
#endif
        return made.release();
    }();
    return *engine;
}

} // namespace vr
