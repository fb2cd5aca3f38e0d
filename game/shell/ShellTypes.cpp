/*
 * Gathers the shell's registrations: component types go into the registry, and the pack loader
 * goes into the resources.
 */
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/services/Analytics.h"
#include "game/shell/BackKeyController.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/PreviousSaveFix.h"
#include "game/shell/StretchCamera.h"

namespace vr {

void RegisterShellTypes(eng::Registry& registry) {
    GameManager::Register(registry);
    PreviousSaveFix::Register(registry);
    StretchCamera::Register(registry);
    LevelsController::Register(registry);
    Analytics::Register(registry);
    BackKeyController::Register(registry);
}

void RegisterShellLoaders(eng::Resources& resources) {
    // The loader keeps this raw pointer, so the Resources object must outlive it. Handing the same
    // object to LevelsPack::Load lets required packs resolve through this loader too.
    eng::Resources* res = &resources;
    resources.RegisterLoader<LevelsPack>([res](const std::string& fullPath, std::string& error) {
        return LevelsPack::Load(fullPath, *res, error);
    });
}

} // namespace vr
