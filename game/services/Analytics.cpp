/*
 * Passes reports to a platform analytics service that is built on first use. Send finds or creates
 * the scene's object through Instance and calls its Report, which compares the store's current
 * path before each event and rebuilds the service when it has changed. Both levels swallow
 * exceptions, so callers need no error handling.
 */
#include "game/services/Analytics.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"

#include <filesystem>

namespace vr {

namespace {
// Caches the lookup; once the reference is empty, Instance searches the scene again.
eng::Ref<Analytics> gAnalytics;
}

Analytics* Analytics::Instance() {
    if (gAnalytics) return gAnalytics.Get();
    if (!eng::Engine::Exists()) return nullptr;
    eng::Scene& scene = eng::Engine::Get().GetScene();
    Analytics* found = scene.FindObjectOfType<Analytics>(true);
    if (!found) found = scene.CreateObject("Analytics")->AddComponent<Analytics>();
    gAnalytics = found;
    return found;
}

void Analytics::LogEvent(const std::string&) {}

std::string Analytics::FilePath() {
    const std::string& store = eng::Engine::Get().GetStore().FilePath();
    if (store.empty()) return {};
    return (std::filesystem::path(store).parent_path() / FILE_NAME).string();
}

void Analytics::Report(const std::string& event, const std::map<std::string, std::string>& parameters) {
    try {
        // The store can move to another folder (a test's own store); the service follows it.
        std::string file = FilePath();
        // The null test matters for a store without a folder: its path is empty, as _servicePath
        // is at first, so the comparison alone would never create a service.
        if (!_service || file != _servicePath) {
            eng::LocalAnalyticsSettings settings;
            settings.filePath = file;
            _service = eng::CreateAnalyticsService(settings);
            _servicePath = file;
        }
        _service->Report(event, parameters);
    } catch (...) {
        // Reports never disturb the game.
    }
}

std::vector<std::string> Analytics::Lines() const {
    return _service ? _service->KeptLines() : std::vector<std::string>{};
}

void Analytics::Send(const std::string& event, const std::map<std::string, std::string>& parameters) {
    try {
        if (Analytics* a = Instance()) a->Report(event, parameters);
    } catch (...) {}
}

void Analytics::Register(eng::Registry& registry) {
    registry.Add<Analytics>("Analytics").Method("LogEvent", &Analytics::LogEvent);
}

} // namespace vr
