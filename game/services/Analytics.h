#pragma once
#include "engine/core/Component.h"
#include "engine/platform/AnalyticsService.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Registry;
}

namespace vr {

/// The game's reports, sent through the platform's analytics service. On the desktop each report is one
/// JSON line appended to "analytics.jsonl" in the store's folder (rotated past 1 MiB; the latest lines
/// kept in memory for a store without a folder). Failures are dropped.
class Analytics : public eng::Component {
public:
    static constexpr const char* LOG_SHOW_SCREEN = "ShowScreen";
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    /// The scene's analytics object, created on first use when the scene has none.
    static Analytics* Instance();
    /// Reports nothing (kept for screens that log their name).
    void LogEvent(const std::string& name);
    /// Reports an event with text parameters; never throws.
    void Report(const std::string& event, const std::map<std::string, std::string>& parameters);
    /// Reports through the scene's instance; never throws.
    static void Send(const std::string& event, const std::map<std::string, std::string>& parameters);
    /// The latest lines reported in this run, oldest first, for a store without a folder (none otherwise:
    /// those are in the file).
    std::vector<std::string> Lines() const;
    /// The file the lines go to; empty when kept in memory.
    static std::string FilePath();

    static void Register(eng::Registry& registry);

private:
    std::unique_ptr<eng::AnalyticsService> _service;
    std::string _servicePath;
};

} // namespace vr
