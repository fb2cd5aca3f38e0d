/*
 * Turns per-room state keys into a single progress number for the pack assigned in the component's
 * data, when the component awakes. Deleting the marker key makes later runs return at once.
 */
#include "game/shell/PreviousSaveFix.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "game/shell/LevelsPack.h"

#include <fmt/format.h>

namespace vr {

void PreviousSaveFix::Awake() {
    if (_classicLevelsPack) Migrate(eng::Engine::Get().GetStore(), *_classicLevelsPack);
}

void PreviousSaveFix::Migrate(eng::Store& store, const LevelsPack& pack) {
    if (!store.Has(MARKER_KEY)) return;
    int result = 0;
    // Stops at the first room whose state is 0 or missing: states 1, 1, 0 give 2. If no room is 0,
    // the last index remains.
    for (int i = 0; i < pack.TotalLevelsCount(); ++i) {
        result = i;
        if (store.GetInt(fmt::format("LEVEL{:03d}_STATE", i), 0) == 0) break;
    }
    // The marker is also room 0's state, so it must outlive the loop.
    store.Delete(MARKER_KEY);
    store.SetInt(pack.ProgressKey(), result);
    store.Save();
}

void PreviousSaveFix::Register(eng::Registry& registry) {
    registry.Add<PreviousSaveFix>("PreviousSaveFix")
        .Field("_classicLevelsPack", &PreviousSaveFix::_classicLevelsPack);
}

} // namespace vr
