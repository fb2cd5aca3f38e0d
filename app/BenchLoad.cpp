/*
 * Measures how long rooms take to load, by driving a headless engine frame by frame and timing
 * each step with a steady clock. One engine lives through the whole run: each room found in the
 * pack is requested, stepped until its load completes, then restarted and stepped again. The two
 * timings per room feed running maxima and medians, which become the result rows after the last
 * room. A failure ends the run early with a single row that carries the reason. Without the game
 * compiled in, a placeholder row is returned instead.
 */
#include "app/BenchLoad.h"

#include "app/App.h"
#include "app/DemoController.h"
#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "engine/render/RasterCache.h"
#ifdef VR_HAS_GAME
#include "game/GameTypes.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <unistd.h>

namespace vr {

namespace fs = std::filesystem;

BenchCacheFolder::BenchCacheFolder() {
    std::string pattern = (fs::temp_directory_path() / "vr_bench_cache_XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer. On failure
    // _path stays empty and the environment is left unchanged.
    if (!mkdtemp(pattern.data())) return;
    _path = pattern;
    setenv("XDG_CACHE_HOME", _path.c_str(), 1);
}

BenchCacheFolder::~BenchCacheFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing out of the destructor.
    if (!_path.empty()) fs::remove_all(_path, ec);
}

#ifdef VR_HAS_GAME
namespace {

using LoadClock = std::chrono::steady_clock;

double LoadBenchMs(LoadClock::time_point a, LoadClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

/// A room's load sequence: the frames from the end of the opening wait to the one that places the room
/// (the time the player waits beyond the fixed waits), and the longest frame of the whole sequence.
struct LoadBenchSequence {
    double work = 0;
    // Unlike work, this also covers the frames spent in the waits.
    double longest = 0;
    std::string error;
};

// The address of s is the subscription key, and the handlers capture locals by reference, so they
// must be unsubscribed before returning.
LoadBenchSequence LoadBenchRun(eng::Engine& e, const std::function<void()>& request) {
    LoadBenchSequence s;
    int loaded = 0, completed = 0;
    e.Bus().Subscribe<OnLevelLoadedEvent>(&s, [&](const OnLevelLoadedEvent&) { ++loaded; });
    e.Bus().Subscribe<OnLoadingCompletedEvent>(&s, [&](const OnLoadingCompletedEvent&) { ++completed; });
    // The small tolerance absorbs rounding in the summed clock: from time 2 with a wait of 0.5, a
    // clock reading 2.4999999 already counts as the end.
    const double waitEnds = e.GetClock().Time() + LevelsController::LOAD_WAIT - 1e-6;
    request();
    LevelsController* loader = LevelsController::Instance();
    if (!loader || !loader->IsBusy()) s.error = "the room loader did not start a load";
    // The frame cap, 1800 steps, stops a load that never completes from hanging the run.
    for (int frame = 0; s.error.empty() && frame < 60 * 30 && completed == 0; ++frame) {
        // Sampled before the step, so the frame that places the room still counts towards work and
        // the one after it does not.
        bool placed = loaded > 0;
        auto t0 = LoadClock::now();
        e.Step();
        double ms = LoadBenchMs(t0, LoadClock::now());
        s.longest = std::max(s.longest, ms);
        if (!placed && e.GetClock().Time() >= waitEnds) s.work += ms;
    }
    if (s.error.empty() && loaded == 0) s.error = "the room was not placed";
    e.Bus().UnsubscribeAll(&s);
    return s;
}

} // namespace

std::vector<BenchLoadRow> EveryRoomLoadBench() {
    std::vector<BenchLoadRow> rows;
    auto failed = [&](const std::string& error) {
        rows.push_back({"every room: load", {}, "", 0, "failed: " + error});
        return rows;
    };
    // Declared before the engine, so it is destroyed after it and the folder outlives its user.
    BenchCacheFolder cache; // nothing kept on disk from the benchmarks before
    eng::RasterCache::Shared().ClearMemory();
    eng::EngineOptions o;
    o.headless = true;
    o.drawEveryFrame = true;
    o.cacheDir = cache.Path();
    eng::Engine engine(o);
    DemoController::Register(eng::Registry::Instance());
    RegisterGameTypes(eng::Registry::Instance());
    RegisterGameLoaders(engine.GetResources());
    eng::LoadErrors errors;
    if (!engine.Templates().Instantiate(App::DefaultScene(), nullptr, errors)) return failed(errors.Joined());
    engine.Step();
    std::string error;
    std::shared_ptr<LevelsPack> pack = engine.GetResources().Load<LevelsPack>("packs/classic.json", &error);
    if (!pack) return failed(error);
    struct Worst {
        // Starts below any real time, so even a 0 ms result is recorded; room 0 means none yet.
        double ms = -1;
        int room = 0;
    } first, again, frame;
    std::vector<double> firsts, agains;
    auto note = [](const Worst& w) { return w.room > 0 ? fmt::format("room {}", w.room) : std::string(); };
    for (int index = 0; index < pack->TotalLevelsCount(); ++index) {
        const std::string path = pack->GetLevelPathByIndex(index);
        // A skipped room keeps its number: if index 4 is absent, index 5 is still reported as room
        // 6.
        if (engine.GetResources().Resolve(path).empty()) continue; // a room still being made
        const int room = index + 1;
        LoadBenchSequence s =
            LoadBenchRun(engine, [&] { OnLevelRequestedEvent::Trigger(pack.get(), index, path); });
        if (!s.error.empty()) return failed(fmt::format("room {}: {}", room, s.error));
        // Must follow the first load directly, as the restart request names no room.
        LoadBenchSequence r = LoadBenchRun(engine, [] { OnLevelRestartRequestedEvent::Trigger(); });
        if (!r.error.empty()) return failed(fmt::format("room {} again: {}", room, r.error));
        firsts.push_back(s.work);
        agains.push_back(r.work);
        if (s.work > first.ms) first = {s.work, room};
        if (r.work > again.ms) again = {r.work, room};
        for (double longest : {s.longest, r.longest})
            if (longest > frame.ms) frame = {longest, room};
    }
    if (firsts.empty()) return failed("no room present");
    // Summarising one value makes the median the maximum itself. With first loads of 12, 30 and 18
    // ms the row shows 30, and its note names room 2 and a median of 18.000 ms.
    rows.push_back({"every room: first load, the slowest room", Summarise({first.ms}), "ms", 25,
                    fmt::format("{}; median of {} rooms {:.3f} ms", note(first), firsts.size(),
                                Summarise(firsts).median)});
    rows.push_back({"every room: load again (restart), the slowest room", Summarise({again.ms}), "ms", 15,
                    fmt::format("{}; median {:.3f} ms", note(again), Summarise(agains).median)});
    rows.push_back({"every room: longest frame of any load sequence", Summarise({frame.ms}), "ms", 16.7,
                    note(frame) + "; software drawing at 1/60 s frames back to back"});
    return rows;
}
#else
std::vector<BenchLoadRow> EveryRoomLoadBench() {
    return {{"every room: load", {}, "", 0, "skipped: built without the game"}};
}
#endif

} // namespace vr
