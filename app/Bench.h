#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace vr {

struct CommandLine;

/// The spread of a set of timing or size samples.
struct BenchStats {
    double median = 0;
    double p95 = 0;
    double min = 0;
    double max = 0;
    size_t count = 0;
};

/// Summarises samples given in any order: the median (the mean of the middle two for an even count) and the
/// nearest-rank 95th percentile (the smallest sample at or above 95 % of them). All zero when empty.
BenchStats Summarise(std::vector<double> samples);

/// Runs the speed and memory benchmarks headless and prints a table of figures against their targets; a
/// report, so it always returns 0.
int RunBench(const CommandLine& cl);

/// True when the arguments ask for one of the benchmark's child processes ("--bench-child MODE FD").
bool IsBenchChild(const std::vector<std::string>& args);
/// Runs a benchmark child process (start-up or memory) and returns its exit status.
int RunBenchChild(const std::vector<std::string>& args);

} // namespace vr
