// Reads the bytes as the English translation table of a fresh asset folder, then asks it for texts and for
// its problems as the linter does.
#include "engine/data/Resources.h"
#include "engine/i18n/Localization.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

/// A folder of this process for "i18n/en-US.json", made for each input and removed after it, so nothing stays
/// behind however the run ends.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path shm = "/dev/shm";
        std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        return base / ("vr_fuzz_i18n_" + std::to_string(::getpid()));
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::filesystem::create_directories(Folder() / "i18n");
    {
        std::ofstream out(Folder() / "i18n" / "en-US.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    eng::Resources resources({Folder().string()});
    eng::Localization texts(resources);
    texts.SetLanguage("en-US");
    for (const std::string& key : texts.Keys("en-US"))
        texts.Get(key);
    texts.Get("menu.play", "ru");
    texts.Problems("en-US");
    std::filesystem::remove_all(Folder());
    return 0;
}
