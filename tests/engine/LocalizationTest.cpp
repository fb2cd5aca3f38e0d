/*
 * Checks how texts are found by key and language in JSON tables kept in a temporary asset folder.
 * A lookup tries the current language, then en-US, and finally gives the key itself. The fixture
 * writes both tables and then builds the Resources that each of its tests hands to a Localization;
 * tests that need other data change the files before building theirs. Faults in the tables are
 * collected as messages and do not stop the load.
 */
#include "engine/i18n/Localization.h"

#include "engine/data/Resources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdlib.h>

using namespace eng;
namespace fs = std::filesystem;

namespace {

/// An asset folder holding the two translation tables.
struct LocalizationTest : ::testing::Test {
    std::string root;
    // Optional so that it can be built at the end of SetUp, once the folder has its name.
    std::optional<Resources> resources;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vr-i18n-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(fs::path(root) / "i18n");
        Write("en-US",
              R"({"Help.PackComplete": "Pack complete!", "Inventory.Level": "Room {0}", "OnlyEn": "x"})");
        Write("ru", R"({"Help.PackComplete": "Набор пройден!", "Inventory.Level": "Комната {0}", "Bad": 5})");
        resources.emplace(std::vector<std::string>{root});
    }
    void TearDown() override { fs::remove_all(root); }
    // Overwrites a table that is already there. The stream is a temporary that closes at the end
    // of the statement, so the table is complete on disk when this returns.
    void Write(const std::string& lang, const std::string& json) {
        std::ofstream(fs::path(root) / "i18n" / (lang + ".json")) << json;
    }
};

} // namespace

TEST_F(LocalizationTest, TextsFollowTheCurrentLanguage) {
    Localization l10n(*resources);
    EXPECT_EQ(l10n.CurrentLanguage(), "en-US");
    EXPECT_EQ(l10n.Get("Inventory.Level"), "Room {0}");
    l10n.SetLanguage("ru");
    EXPECT_EQ(l10n.CurrentLanguage(), "ru");
    EXPECT_EQ(l10n.Get("Help.PackComplete"), "Набор пройден!");
    EXPECT_EQ(l10n.Get("OnlyEn"), "x") << "a text the translation lacks shows in English";
    EXPECT_EQ(l10n.Get("Nowhere"), "Nowhere") << "a key no table has reads as itself";
    EXPECT_EQ(l10n.Get("Bad"), "Bad") << "a value that is not text is skipped";
    EXPECT_EQ(l10n.Get("OnlyEn", "en-US"), "x");
    EXPECT_TRUE(l10n.Has("OnlyEn", "en-US"));
    EXPECT_FALSE(l10n.Has("OnlyEn", "ru"));
    EXPECT_FALSE(l10n.Has("OnlyEn")) << "the current language by default";
}

TEST_F(LocalizationTest, LanguageCodesAreNormalised) {
    // The region and the case of the letters are ignored, and both '-' and '_' separate the
    // region: ru_UA gives ru. A language other than the two with tables falls back to en-US.
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "en-US"}, {"ru", "ru"},    {"ru-RU", "ru"},    {"RU", "ru"},  {"ru_UA", "ru"},
        {"en", "en-US"},    {"de", "en-US"}, {"fr-FR", "en-US"}, {"", "en-US"}, {"uk", "en-US"},
    };
    Localization l10n(*resources);
    for (auto [code, want] : cases) {
        l10n.SetLanguage(code);
        EXPECT_EQ(l10n.CurrentLanguage(), want) << code;
    }
}

TEST_F(LocalizationTest, ListenersHearEveryChangeAfterTheTableIsLoaded) {
    Localization l10n(*resources);
    std::vector<std::string> heard;
    // Declared ahead of the first listener because that lambda captures it by reference. The id is
    // filled in before the first language change runs the lambda.
    int second = 0;
    int first = l10n.AddListener([&](Localization& l) {
        heard.push_back("1:" + l.CurrentLanguage() + ":" + l.Get("Inventory.Level"));
        // Removes the other listener while the round of calls is still going on. It must not be
        // called in that same round, so no "2:ru" appears below.
        if (l.CurrentLanguage() == "ru") l.RemoveListener(second);
    });
    second = l10n.AddListener([&](Localization& l) { heard.push_back("2:" + l.CurrentLanguage()); });
    // en-US is already the current language, yet both listeners are told.
    l10n.SetLanguage("en-US");
    l10n.SetLanguage("ru");
    l10n.RemoveListener(first);
    l10n.SetLanguage("en-US");
    EXPECT_EQ(heard, (std::vector<std::string>{"1:en-US:Room {0}", "2:en-US", "1:ru:Комната {0}"}));
}

TEST_F(LocalizationTest, MissingOrBrokenTableGivesKeysAndIsReported) {
    // Both tables are spoiled before the Localization is built, so a lookup falls through ru and
    // en-US to the key.
    Write("ru", "{ not json");
    fs::remove(fs::path(root) / "i18n" / "en-US.json");
    Localization l10n(*resources);
    l10n.SetLanguage("ru");
    EXPECT_EQ(l10n.Get("Help.PackComplete"), "Help.PackComplete");
    EXPECT_FALSE(l10n.Has("Inventory.Level", "en-US"));
    // Every problem names its file, so the linter and a headless start can refuse the data.
    const std::vector<std::string> ru = l10n.Problems("ru"), en = l10n.Problems("en-US");
    ASSERT_EQ(ru.size(), 1u);
    EXPECT_NE(ru[0].find("i18n/ru.json: not valid JSON"), std::string::npos) << ru[0];
    ASSERT_EQ(en.size(), 1u);
    EXPECT_NE(en[0].find("missing translation table 'i18n/en-US.json'"), std::string::npos) << en[0];
}

TEST_F(LocalizationTest, WrongValuesAndRepeatedKeysAreReported) {
    fs::create_directories(fs::path(root) / "i18n" / "ru");
    std::ofstream(fs::path(root) / "i18n" / "ru" / "menu.json")
        << R"({"Inventory.Level": "Ещё раз", "List": []})";
    Localization l10n(*resources);
    // The language's main file is read before the files in its folder, so the clash over
    // 'Inventory.Level' is blamed on menu.json.
    const std::vector<std::string> expected{"i18n/ru.json: the value of 'Bad' is not a text",
                                            "i18n/ru/menu.json: 'Inventory.Level' is already defined",
                                            "i18n/ru/menu.json: the value of 'List' is not a text"};
    EXPECT_EQ(l10n.Problems("ru"), expected);
    EXPECT_TRUE(l10n.Problems("en-US").empty());
}

TEST(Localization, SystemLanguageFromTheLocale) {
    const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Copies are kept because the pointer from getenv may not survive a later setenv. An empty
    // optional marks a variable that was not set and has to be unset again.
    std::vector<std::optional<std::string>> saved;
    for (const char* v : vars)
        saved.push_back(getenv(v) ? std::optional<std::string>(getenv(v)) : std::nullopt);

    const std::pair<const char*, const char*> cases[] = {
        {"ru_RU.UTF-8", "ru"},    {"ru_UA.UTF-8", "ru"}, {"uk_UA.UTF-8", "en-US"},
        {"en_GB.UTF-8", "en-US"}, {"de_DE", "en-US"},    {"C", "en-US"},
    };
    for (auto [locale, want] : cases) {
        for (const char* v : vars)
            unsetenv(v);
        // The other variables take precedence over LANG, so it decides only once they are cleared.
        setenv("LANG", locale, 1);
        EXPECT_EQ(Localization::SystemLanguage(), want) << locale;
    }
    setenv("LANG", "uk_UA.UTF-8", 1);
    // SystemLocale gives the bare language code even when no table exists for it, while
    // SystemLanguage turns the same locale into en-US.
    EXPECT_EQ(Localization::SystemLocale(), "uk");

    // The environment belongs to the whole process, so it is put back for later tests. The checks
    // above do not end the test on a mismatch, so this part is still reached.
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            setenv(vars[i], saved[i]->c_str(), 1);
        else
            unsetenv(vars[i]);
    }
}

TEST_F(LocalizationTest, EachPartOfTheGameMayKeepItsOwnTable) {
    fs::create_directories(fs::path(root) / "i18n" / "en-US");
    std::ofstream(fs::path(root) / "i18n" / "en-US" / "menu.json")
        << R"({"Menu.Play": "Play", "OnlyEn": "twice"})";
    Localization loc(*resources);
    loc.SetLanguage("en-US");
    EXPECT_EQ(loc.Get("Menu.Play"), "Play");
    EXPECT_EQ(loc.Get("Help.PackComplete"), "Pack complete!");
    EXPECT_EQ(loc.Get("OnlyEn"), "x") << "the first definition of a key wins";
    auto keys = loc.Keys("en-US");
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // Three keys come from en-US.json and Menu.Play from the folder; the repeated OnlyEn counts
    // once.
    EXPECT_EQ(keys.size(), 4u);
}
