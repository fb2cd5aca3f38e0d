#include "engine/app/Engine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

/// Every translation key the game's code names (as `TextKey("...")`) has a text in both languages; the keys
/// that data names are checked by the linter.
TEST(Translations, EveryKeyTheCodeNamesExistsInBothLanguages) {
    namespace fs = std::filesystem;
    std::set<std::string> keys;
    const std::regex textKey(R"re(TextKey\("([^"]+)"\))re");
    for (auto& entry : fs::recursive_directory_iterator(fs::path(VR_TESTS_DIR).parent_path() / "game")) {
        auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), textKey); it != std::sregex_iterator();
             ++it)
            if ((*it)[1] != "...") keys.insert((*it)[1]);
    }
    ASSERT_FALSE(keys.empty()) << "the scan found no keys: did the sources move?";
    eng::Engine engine;
    for (const std::string& key : keys)
        for (const char* lang : {"en-US", "ru"})
            EXPECT_TRUE(engine.GetLocalization().Has(key, lang))
                << "'" << key << "' has no " << lang << " text";
}
