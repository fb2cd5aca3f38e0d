#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// The analytics service as the game uses it. The desktop build runs LocalAnalytics, which writes each
/// report as a line of JSON; a phone build puts the real service behind the same calls by replacing
/// CreateAnalyticsService.
///
/// Every call is made on the main thread and never throws; a report that cannot be sent is dropped.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Sends one event with its text parameters.
    virtual void Report(const std::string& event, const std::map<std::string, std::string>& parameters) = 0;
    /// The latest reports a service without a file keeps for checks, oldest first, each as its JSON line; a
    /// real service and one that writes a file keep none.
    virtual std::vector<std::string> KeptLines() const { return {}; }
};

/// Settings of the desktop stand-in (a real service ignores them).
struct LocalAnalyticsSettings {
    /// The file the reports are appended to, one JSON line each; empty: the latest are kept in memory.
    std::string filePath;
    /// Past this size the file is renamed to `<file>.1` (replacing an older one) and a new one begun; in
    /// memory, the oldest lines are dropped to stay within it.
    size_t maxBytes = size_t(1) << 20;
};

/// The analytics service this platform uses.
std::unique_ptr<AnalyticsService> CreateAnalyticsService(const LocalAnalyticsSettings& settings);

} // namespace eng
