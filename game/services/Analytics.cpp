#include "game/services/Analytics.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace vr {

namespace {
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
        nlohmann::json line = {{"event", event}, {"params", parameters}};
        std::string text = line.dump();
        _lines.push_back(text);
        std::string file = FilePath();
        if (file.empty()) return;
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << text << '\n';
    } catch (...) {
        // Reports never disturb the game.
    }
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
