#include "app/GameVerbs.h"

#include "app/ScriptRunner.h"
#include "engine/app/Engine.h"
#include "game/services/Analytics.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace vr {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// Splits "PACK:N" into the pack file's name and a room number from 1.
bool ParseRoom(const std::string& text, std::string& pack, int& number) {
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    pack = Lower(text.substr(0, colon));
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, number);
    return ec == std::errc() && end == last && number >= 1;
}

/// Whether a pack is the one a script names ("classic"): its name, in any case.
bool PackMatches(const LevelsPack& pack, const std::string& name) {
    return Lower(pack.Name()) == name;
}

/// Every record type published since the last expectation, and whether the room on screen completed.
class EventLog {
public:
    explicit EventLog(eng::Engine& engine) : _engine(&engine) {
        Watch<OnLevelRequestedEvent>("OnLevelRequestedEvent");
        Watch<OnLevelLoadedEvent>("OnLevelLoadedEvent", [this] { completed = false; });
        Watch<OnLoadingStartedEvent>("OnLoadingStartedEvent");
        Watch<OnLoadingCompletedEvent>("OnLoadingCompletedEvent");
        Watch<OnLevelCompletedEvent>("OnLevelCompletedEvent", [this] { completed = true; });
        Watch<OnLevelLeftEvent>("OnLevelLeftEvent");
        Watch<OnLevelsUnloadedEvent>("OnLevelsUnloadedEvent", [this] { completed = false; });
        Watch<OnLevelRestartRequestedEvent>("OnLevelRestartRequestedEvent");
        Watch<OnLevelSkipRequestedEvent>("OnLevelSkipRequestedEvent");
        Watch<OnChooseLevelRequestedEvent>("OnChooseLevelRequestedEvent");
        Watch<OnLevelsPackPopupRequestedEvent>("OnLevelsPackPopupRequestedEvent");
        Watch<OnErrorEvent>("OnErrorEvent");
        Watch<OnPauseRequestedEvent>("OnPauseRequestedEvent");
        Watch<OnSettingsRequestedEvent>("OnSettingsRequestedEvent");
        Watch<OnRateRequestedEvent>("OnRateRequestedEvent");
        Watch<OnNoHelpFoundEvent>("OnNoHelpFoundEvent");
        Watch<OnRewardedAdsRequestedEvent>("OnRewardedAdsRequestedEvent");
        Watch<OnAdStateChanged>("OnAdStateChanged");
        Watch<OnGDPRRequestedEvent>("OnGDPRRequestedEvent");
        Watch<OnGDPRResetConsentEvent>("OnGDPRResetConsentEvent");
        Watch<ShakeSceneEvent>("ShakeSceneEvent");
        Watch<OnGamePausedEvent>("OnGamePausedEvent");
        Watch<OnLevelPackCompletedEvent>("OnLevelPackCompletedEvent");
    }
    ~EventLog() {
        if (eng::Engine::Exists() && &eng::Engine::Get() == _engine) _engine->Bus().UnsubscribeAll(this);
    }

    std::set<std::string> seen;
    std::vector<std::string> names;
    bool completed = false;

private:
    template <class T> void Watch(const char* name, std::function<void()> also = nullptr) {
        names.push_back(name);
        _engine->Bus().Subscribe<T>(this, [this, name, also](const T&) {
            seen.insert(name);
            if (also) also();
        });
    }
    eng::Engine* _engine;
};

/// The analytics lines of this run: those appended to the file since the runner started, else those in
/// memory.
class AnalyticsReader {
public:
    AnalyticsReader() {
        _file = Analytics::FilePath();
        std::error_code ec;
        if (!_file.empty() && std::filesystem::exists(_file, ec))
            _start = std::filesystem::file_size(_file, ec);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        if (_file.empty()) {
            if (Analytics* a = Analytics::Instance()) lines = a->Lines();
            return lines;
        }
        std::ifstream in(_file, std::ios::binary);
        in.seekg(std::streamoff(_start));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }

private:
    std::string _file;
    uintmax_t _start = 0;
};

} // namespace

void RegisterGameVerbs(ScriptRunner& runner) {
    using Args = const std::vector<std::string>&;
    auto log = std::make_shared<EventLog>(runner.GetEngine());
    auto analytics = std::make_shared<AnalyticsReader>();

    runner.AddVerb("expect completed", 0, 0, "expect completed", [log](ScriptRunner&, Args) {
        bool done = log->completed;
        log->seen.clear();
        if (!done) return ScriptRunner::Fail("the room on screen has not completed");
        return ScriptRunner::Ok();
    });

    runner.AddVerb("expect room", 1, 1, "expect room PACK:N", [log](ScriptRunner&, Args a) {
        log->seen.clear();
        std::string pack;
        int number = 0;
        if (!ParseRoom(a[0], pack, number)) return ScriptRunner::Error("expected PACK:N, got '" + a[0] + "'");
        LevelsController* loader = LevelsController::Instance();
        if (!loader) return ScriptRunner::Fail("the scene has no room loader");
        LevelsPack* current = loader->CurrentLevelsPack();
        if (loader->IsBusy()) return ScriptRunner::Fail("a room is still loading");
        if (!loader->CurrentLevelObject() || !current) return ScriptRunner::Fail("no room is on screen");
        if (!PackMatches(*current, pack) || current->CurrentLevelIndex() + 1 != number)
            return ScriptRunner::Fail(fmt::format("the room on screen is {}:{}", Lower(current->Name()),
                                                  current->CurrentLevelIndex() + 1));
        return ScriptRunner::Ok();
    });

    runner.AddVerb("expect menu", 0, 0, "expect menu", [log](ScriptRunner&, Args) {
        log->seen.clear();
        LevelsController* loader = LevelsController::Instance();
        if (!loader) return ScriptRunner::Fail("the scene has no room loader");
        if (loader->IsBusy()) return ScriptRunner::Fail("a room is still loading or unloading");
        if (loader->CurrentLevelObject()) return ScriptRunner::Fail("a room is on screen");
        return ScriptRunner::Ok();
    });

    runner.AddVerb("expect event", 1, 1, "expect event NAME", [log](ScriptRunner&, Args a) {
        bool known = std::find(log->names.begin(), log->names.end(), a[0]) != log->names.end();
        bool seen = log->seen.count(a[0]) > 0;
        log->seen.clear();
        if (!known) return ScriptRunner::Error("unknown event record '" + a[0] + "'");
        if (!seen) return ScriptRunner::Fail(a[0] + " was not published since the last expectation");
        return ScriptRunner::Ok();
    });

    runner.AddVerb("expect analytics", 1, 16, "expect analytics EVENT [KEY=VALUE ...]",
                   [log, analytics](ScriptRunner&, Args a) {
                       log->seen.clear();
                       std::vector<std::pair<std::string, std::string>> wanted;
                       for (size_t i = 1; i < a.size(); ++i) {
                           size_t eq = a[i].find('=');
                           if (eq == std::string::npos || eq == 0)
                               return ScriptRunner::Error("expected KEY=VALUE, got '" + a[i] + "'");
                           wanted.emplace_back(a[i].substr(0, eq), a[i].substr(eq + 1));
                       }
                       for (const std::string& line : analytics->Lines()) {
                           nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
                           if (j.is_discarded() || j.value("event", "") != a[0]) continue;
                           const nlohmann::json& params = j["params"];
                           bool all = true;
                           for (auto& [key, value] : wanted)
                               all = all && params.contains(key) && params[key].is_string() &&
                                     params[key].get<std::string>() == value;
                           if (all) return ScriptRunner::Ok();
                       }
                       return ScriptRunner::Fail("no analytics event '" + a[0] + "' with those parameters");
                   });
}

bool StartInRoom(eng::Engine& engine, const std::string& packAndRoom, std::string& error) {
    std::string packName;
    int number = 0;
    if (!ParseRoom(packAndRoom, packName, number)) {
        error = "--room expects PACK:N (such as classic:57), got '" + packAndRoom + "'";
        return false;
    }
    std::string loadError;
    auto pack = engine.GetResources().Load<LevelsPack>("packs/" + packName + ".json", &loadError);
    if (!pack) {
        error = "no pack '" + packName + "': " + loadError;
        return false;
    }
    if (number > pack->TotalLevelsCount()) {
        error = fmt::format("the pack '{}' has {} rooms, not {}", packName, pack->TotalLevelsCount(), number);
        return false;
    }
    engine.Step(); // the scene's components start
    LevelsController* loader = LevelsController::Instance();
    if (!loader) {
        error = "the scene has no room loader";
        return false;
    }
    if (!loader->Load(pack.get(), number - 1)) {
        error = "the room loader is busy";
        return false;
    }
    for (int frame = 0; frame < 60 * 30 && loader->IsBusy(); ++frame)
        engine.Step();
    if (!loader->CurrentLevelObject()) {
        error = "the room " + packAndRoom + " could not be loaded";
        return false;
    }
    return true;
}

} // namespace vr
