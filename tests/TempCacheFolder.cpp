// Every test process keeps its picture cache in a folder of its own, removed when the process ends, so no
// test reads or writes the player's cache folder.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct TempCacheFolder {
    std::string path;
    TempCacheFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vr_cache_XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            path = pattern;
            setenv("XDG_CACHE_HOME", path.c_str(), 1);
        }
    }
    ~TempCacheFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

TempCacheFolder g_tempCacheFolder;

} // namespace
