/*
 * Turns each report into one line of JSON and either appends it to the configured file or, when no
 * path is set, keeps it in a size-bounded queue in memory.
 */
#include "engine/platform/LocalAnalytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace eng {

std::unique_ptr<AnalyticsService> CreateAnalyticsService(const LocalAnalyticsSettings& settings) {
    return std::make_unique<LocalAnalytics>(settings);
}

void LocalAnalytics::Report(const std::string& event, const std::map<std::string, std::string>& parameters) {
    try {
        std::string line = nlohmann::json{{"event", event}, {"params", parameters}}.dump();
        if (_settings.filePath.empty())
            Keep(std::move(line));
        else
            Append(line);
    } catch (...) {
        // Reports never disturb the game.
    }
}

void LocalAnalytics::Append(const std::string& line) {
    namespace fs = std::filesystem;
    const fs::path file(_settings.filePath);
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    // The extra byte is the newline: with a limit of 100, a 90-byte file and a 10-byte line make
    // 101, so the file is renamed first. An empty file is not rotated, so a line longer than the
    // limit is still written.
    if (!ec && size > 0 && size + line.size() + 1 > _settings.maxBytes) {
        fs::rename(file, RotatedPath(_settings.filePath), ec);
        if (!ec) ++_rotations;
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
}

void LocalAnalytics::Keep(std::string line) {
    _keptBytes += line.size() + 1;
    _kept.push_back(std::move(line));
    // The newest line stays even if it alone exceeds the limit.
    while (_keptBytes > _settings.maxBytes && _kept.size() > 1) {
        _keptBytes -= _kept.front().size() + 1;
        _kept.pop_front();
    }
}

} // namespace eng
