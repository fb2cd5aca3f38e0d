/*
 * Starts the program: a benchmark child is sent off before the command line is parsed, then the
 * arguments are read, the asset folder is located, and either the benchmarks or the app run. Bad
 * arguments or missing assets exit with 2.
 */
#include "app/App.h"
#include "app/Bench.h"
#include "app/CommandLine.h"
#include "engine/platform/AssetFiles.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (vr::IsBenchChild(args)) return vr::RunBenchChild(args);
    std::string error;
    auto cl = vr::CommandLine::Parse(args, error);
    if (!cl) {
        std::fprintf(stderr, "vaultrush: %s\n%s", error.c_str(), vr::CommandLine::Usage());
        return 2;
    }
    // Help and version return before the asset check, so they work without an asset folder.
    if (cl->help) {
        std::fputs(vr::CommandLine::Usage(), stdout);
        return 0;
    }
    if (cl->version) {
        std::puts("Vault Rush " VR_VERSION);
        return 0;
    }
    // Every engine this run starts, the benchmarks' child processes included, reads the same asset folder.
    if (!cl->assets.empty()) setenv("VR_ASSETS", cl->assets.c_str(), 1);
    if (eng::AssetFiles::FindRoots(error).empty()) {
        std::fprintf(stderr, "vaultrush: %s\n", error.c_str());
        return 2;
    }
    if (cl->bench) return vr::RunBench(*cl);
    return vr::App(*cl).Run();
}
