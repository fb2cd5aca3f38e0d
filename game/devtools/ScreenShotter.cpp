#include "game/devtools/ScreenShotter.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>

namespace vr {

namespace {
/// Local time as the number yyyyMMddHHmmssffff.
uint64_t LocalStamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ticks = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000 / 100;
    uint64_t stamp = uint64_t(tm.tm_year + 1900);
    for (int part : {tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec})
        stamp = stamp * 100 + uint64_t(part);
    return stamp * 10000 + uint64_t(ticks);
}
} // namespace

void ScreenShotter::Register(eng::Registry& r) {
    r.Add<ScreenShotter>("ScreenShotter").Method("TakeScreenshot", &ScreenShotter::TakeScreenshot);
}

void ScreenShotter::Update() {
    if (eng::Engine::Get().GetInput().KeyPressed("Space")) TakeScreenshot();
}

void ScreenShotter::TakeScreenshot() {
    // Two shots within the same ten-thousandth of a second (or a clock set back) still get their own files.
    uint64_t stamp = std::max(LocalStamp(), _lastStamp + 1);
    std::string path;
    std::error_code ec;
    for (;; ++stamp) {
        path = fmt::format("{}/Screenshot{}.png", _directory, stamp);
        if (!std::filesystem::exists(path, ec)) break;
    }
    _lastStamp = stamp;
    if (eng::Engine::Get().GetRenderer().Screenshot(path)) _lastPath = path;
}

} // namespace vr
