#pragma once
#include "app/Bench.h"

#include <string>
#include <vector>

namespace vr {

/// One figure of the room-load benchmark, with its target (0: none).
struct BenchLoadRow {
    std::string name;
    BenchStats stats;
    std::string unit = "ms";
    double target = 0;
    std::string note = {};
};

/// Every room of the classic pack present, as the player goes: loaded after the room before it (its
/// pictures never rasterised before, nothing in the picture cache), then loaded again as a restart does.
/// Returns the slowest room's first load and load again, and the longest frame of any load sequence.
std::vector<BenchLoadRow> EveryRoomLoadBench();

/// Points the user's cache folder at a new, empty folder for the benchmark's run (its children too) and
/// removes it afterwards, so every figure starts without rasters kept by an earlier run.
class BenchCacheFolder {
public:
    BenchCacheFolder();
    ~BenchCacheFolder();
    BenchCacheFolder(const BenchCacheFolder&) = delete;
    BenchCacheFolder& operator=(const BenchCacheFolder&) = delete;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace vr
