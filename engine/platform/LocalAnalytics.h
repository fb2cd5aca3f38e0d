#pragma once
#include "engine/platform/AnalyticsService.h"

#include <deque>

namespace eng {

/// The desktop stand-in for the analytics service: each report is one line of JSON,
/// `{"event":"...","params":{...}}`, appended to a file that is rotated once it would pass its size
/// limit, so neither the file nor the game's memory grows without end.
class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(LocalAnalyticsSettings settings) : _settings(std::move(settings)) {}

    void Report(const std::string& event, const std::map<std::string, std::string>& parameters) override;
    std::vector<std::string> KeptLines() const override { return {_kept.begin(), _kept.end()}; }

    /// How many times this service has rotated its file.
    int Rotations() const { return _rotations; }
    /// The name the file gets when it is rotated.
    static std::string RotatedPath(const std::string& file) { return file + ".1"; }

private:
    void Append(const std::string& line);
    void Keep(std::string line);

    LocalAnalyticsSettings _settings;
    std::deque<std::string> _kept;
    size_t _keptBytes = 0;
    int _rotations = 0;
};

} // namespace eng
