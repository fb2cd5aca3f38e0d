/*
 * Tests the game's shell: level pack progress and requirements, old save migration, camera
 * stretching, language and audio settings, and the analytics file. Pack rules run on a bare engine
 * whose store is filled by hand for each case. Scene tests start the main scene through
 * GameFixture, with BeforeScene writing the seeded keys into the store first, and Boot starts it
 * again with other keys. The store is the shared state throughout: settings and progress are
 * written there and the code under test reads them back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/audio/AudioManager.h"
#include "game/services/Analytics.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/PreviousSaveFix.h"
#include "game/shell/StretchCamera.h"
#include "tests/game/GameFixture.h"

#include <fmt/format.h>
#include <fstream>
#include <optional>

namespace vr {
namespace {

std::vector<std::string> Rooms(int count) {
    std::vector<std::string> rooms;
    for (int i = 0; i < count; ++i)
        rooms.push_back(fmt::format("rooms/test/r{}.json", i));
    return rooms;
}

/// Pack rules on a bare engine with a memory store.
class ShellPackTest : public ::testing::Test {
protected:
    ShellPackTest() { RegisterGameLoaders(engine.GetResources()); }
    // Declared first so that it is built before the store reference and the pack and destroyed
    // after them. The pack is given no store, yet its progress comes from this engine's.
    eng::Engine engine;
    eng::Store& store = engine.GetStore();
    LevelsPack pack{"Ten", "Pack.Classic", Rooms(10)};
};

TEST_F(ShellPackTest, StoredProgressReadsClampedToTheRooms) {
    struct Case {
        std::optional<int> stored;
        int lastOpened;
    };
    // Ten rooms have indices 0 to 9, so a stored 10, meaning all rooms done, still reads as 9. The
    // key is built from the pack's name "Ten", not from its title key.
    for (Case c : {Case{std::nullopt, 0}, Case{3, 3}, Case{10, 9}, Case{57, 9}, Case{-4, 0}}) {
        SCOPED_TRACE(c.stored.value_or(-100));
        store.DeleteAll();
        if (c.stored) store.SetInt("Pack.Ten.Progress", *c.stored);
        EXPECT_EQ(pack.LastOpenedLevelIndex(), c.lastOpened);
    }
}

TEST_F(ShellPackTest, NextRoomAndLastRoom) {
    struct Case {
        int current, next;
        bool last;
    };
    // On the last room the next index stays where it is, 9, instead of running past the end.
    for (Case c : {Case{0, 1, false}, Case{8, 9, false}, Case{9, 9, true}}) {
        pack.SetCurrentLevelIndex(c.current);
        EXPECT_EQ(pack.NextLevelIndex(), c.next) << c.current;
        EXPECT_EQ(pack.IsLastLevel(), c.last) << c.current;
    }
}

TEST_F(ShellPackTest, CompletingARoomGrowsProgressOnlyAlongThePlayOrder) {
    struct Case {
        std::optional<int> stored;
        int current;
        int after;
        bool reported;
    };
    // Finishing room 3 with 3 stored gives 4, while replaying room 2 with 5 stored changes and
    // reports nothing. In the last case the stored 10 reads as room 9, which is the current room,
    // so it counts as in order: progress stays 10 but the completion is reported.
    for (Case c :
         {Case{std::nullopt, 0, 1, true}, Case{3, 3, 4, true}, Case{5, 2, 5, false}, Case{10, 9, 10, true}}) {
        SCOPED_TRACE(fmt::format("stored {} room {}", c.stored.value_or(-1), c.current));
        store.DeleteAll();
        if (c.stored) store.SetInt("Pack.Ten.Progress", *c.stored);
        // Lines pile up over the cases, so only the growth and the last line are compared.
        size_t before = Analytics::Instance()->Lines().size();
        pack.SetCurrentLevelIndex(c.current);
        pack.CompleteCurrentLevel();
        EXPECT_EQ(store.GetInt("Pack.Ten.Progress"), c.after);
        const auto& lines = Analytics::Instance()->Lines();
        ASSERT_EQ(lines.size(), before + (c.reported ? 1 : 0));
        if (c.reported) {
            // Doubled braces are fmt's escape for single ones. Room index 0 is reported as "001".
            EXPECT_EQ(
                lines.back(),
                fmt::format(R"({{"event":"level_complete","params":{{"level":"{:03d}","pack":"Ten"}}}})",
                            c.current + 1));
        }
    }
}

TEST_F(ShellPackTest, RequirementOnAnotherPacksProgress) {
    auto ten = std::make_shared<LevelsPack>("Ten", "Pack.Classic", Rooms(10));
    CompleteAnotherPackLevelsRequirement five(ten, 5, "Error.PackLocked");
    CompleteAnotherPackLevelsRequirement all(ten, 10, "Error.PackLocked");
    // The comparison uses the clamped index: 10 and 20 both read as 9, which meets a requirement
    // of 5 but not one of 10.
    for (int progress : {0, 4, 5, 6, 10, 20}) {
        store.SetInt("Pack.Ten.Progress", progress);
        EXPECT_EQ(five.IsSatisfied(), progress >= 5) << progress;
        EXPECT_FALSE(all.IsSatisfied()) << "progress reads clamped, so the room count is never reached";
    }
    engine.GetLocalization().SetLanguage("en-US");
    CompleteAnotherPackLevelsRequirement nineteen(ten, 19, "Error.PackLocked");
    std::string message = nineteen.ErrorMessage();
    // The message counts rooms from one, so index 19 appears as 20. The spaces keep the search
    // from matching part of a longer number.
    EXPECT_NE(message.find(" 20 "), std::string::npos) << message;
    EXPECT_NE(message.find(engine.GetLocalization().Get("Pack.Classic")), std::string::npos) << message;
    EXPECT_TRUE(pack.IsRequirementSatisfied()) << "a pack without a requirement is always playable";
}

TEST_F(ShellPackTest, PackFilesLoadAsAssets) {
    auto classic = engine.GetResources().Load<LevelsPack>("packs/classic.json");
    ASSERT_TRUE(classic);
    EXPECT_EQ(classic->Name(), "Classic");
    ASSERT_EQ(classic->TotalLevelsCount(), 125);
    EXPECT_EQ(classic->GetLevelPathByIndex(0), "rooms/room001/room001.json");
    EXPECT_EQ(classic->GetLevelPathByIndex(124), "rooms/room125/room125.json");
    // An index past the end gives an empty path rather than an error.
    EXPECT_EQ(classic->GetLevelPathByIndex(125), "");

    auto holiday = engine.GetResources().Load<LevelsPack>("packs/holiday.json");
    ASSERT_TRUE(holiday);
    EXPECT_EQ(holiday->TotalLevelsCount(), 10);
    EXPECT_EQ(holiday->GetLevelPathByIndex(9), "rooms/holiday/holiday10.json");
    EXPECT_FALSE(holiday->IsRequirementSatisfied());
    store.SetInt("Pack.Classic.Progress", 20);
    EXPECT_TRUE(holiday->IsRequirementSatisfied());
    auto* req = dynamic_cast<CompleteAnotherPackLevelsRequirement*>(holiday->PlayRequirement().get());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->RequiredPack(), classic) << "the required pack is the same shared asset";
}

TEST(ShellPackFiles, BrokenPackFilesAreErrors) {
    eng::EngineOptions options;
    // The second root adds the test data folder to the game's own assets, so the broken pack need
    // not live among them.
    options.assetRoots = {VR_SOURCE_ASSETS, VR_TESTS_DIR "/data"};
    eng::Engine engine(options);
    RegisterGameLoaders(engine.GetResources());
    std::string error;
    EXPECT_FALSE(engine.GetResources().Load<LevelsPack>("packs/test_broken.json", &error));
    EXPECT_NE(error.find("_levels"), std::string::npos) << error;
    EXPECT_FALSE(engine.GetResources().Load<LevelsPack>("packs/none.json", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST(ShellFormat, RoomNumbersHaveThreeDigits) {
    EXPECT_EQ(LevelsPack::LevelNumber(0), "001");
    EXPECT_EQ(LevelsPack::LevelNumber(6), "007");
    EXPECT_EQ(LevelsPack::LevelNumber(124), "125");
    // Three digits are a minimum width, so a fourth is kept.
    EXPECT_EQ(LevelsPack::LevelNumber(999), "1000");
}

TEST(ShellSaveMigration, OldPerRoomStatesBecomeTheClassicProgress) {
    struct Case {
        const char* what;
        std::vector<int> oldStates; // LEVEL000_STATE first; empty: no old save
        std::optional<int> storedBefore;
        int progress; // -1: key absent
    };
    // Progress becomes the index of the first room whose state is not 1: {1, 1, 0} gives 2, even
    // over a newer 9. With all six rooms done it stops at the last index, 5. A first state of 0
    // still counts as an old save, since the key's presence decides and not its value.
    const Case cases[] = {
        {"no old save", {}, std::nullopt, -1},
        {"no old save keeps progress", {}, 7, 7},
        {"rooms 0-4 done", {1, 1, 1, 1, 1, 0}, std::nullopt, 5},
        {"marker zero", {0}, std::nullopt, 0},
        {"overwrites newer progress", {1, 1, 0}, 9, 2},
        {"every room done", {1, 1, 1, 1, 1, 1}, std::nullopt, 5},
    };
    eng::Engine engine;
    LevelsPack classic("Classic", "Pack.Classic", Rooms(6));
    eng::Store& store = engine.GetStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        for (size_t i = 0; i < c.oldStates.size(); ++i)
            store.SetInt(fmt::format("LEVEL{:03d}_STATE", i), c.oldStates[i]);
        if (c.storedBefore) store.SetInt("Pack.Classic.Progress", *c.storedBefore);
        PreviousSaveFix::Migrate(store, classic);
        EXPECT_EQ(store.GetInt("Pack.Classic.Progress", -1), c.progress);
        EXPECT_FALSE(store.Has(PreviousSaveFix::MARKER_KEY));
        if (c.oldStates.size() > 1) {
            EXPECT_TRUE(store.Has("LEVEL001_STATE")) << "other old keys stay";
        }
        // The first run removed the marker key, so the second must leave this 3 alone although
        // other old keys remain.
        store.SetInt("Pack.Classic.Progress", 3);
        PreviousSaveFix::Migrate(store, classic);
        EXPECT_EQ(store.GetInt("Pack.Classic.Progress"), 3) << "the migration runs once";
    }
}

TEST(ShellStretchCamera, AspectAndVerticalFactor) {
    struct Case {
        float aspect, clamped, factor;
    };
    // The aspect is kept between 0.6 and 1. The factor is not simply raw over clamped aspect: 1.5
    // / 1 = 1.5 fits, but 0.5 / 0.6 is 0.83 where 0.9 is expected.
    for (Case c : {Case{0.5f, 0.6f, 0.9f}, Case{0.75f, 0.75f, 1}, Case{1.5f, 1, 1.5f}, Case{0.6f, 0.6f, 1}}) {
        EXPECT_FLOAT_EQ(StretchCamera::ClampedAspect(c.aspect), c.clamped) << c.aspect;
        EXPECT_FLOAT_EQ(StretchCamera::VerticalFactor(c.aspect), c.factor) << c.aspect;
    }
}

TEST(ShellLanguage, DefaultLanguageFollowsTheDeviceLocale) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Only the language part of the locale counts, whatever its case and whether a hyphen or an
    // underscore follows it.
    for (Case c : {Case{"ru", "ru"}, Case{"ru-RU", "ru"}, Case{"uk", "ru"}, Case{"be_BY", "ru"},
                   Case{"UK", "ru"}, Case{"en", "en-US"}, Case{"de", "en-US"}, Case{"", "en-US"}})
        EXPECT_EQ(GameManager::DefaultLanguageFor(c.locale), c.language) << c.locale;
}

/// The main scene started on a store seeded by each test.
class ShellSceneTest : public GameFixture {
protected:
    std::vector<std::pair<std::string, std::string>> seed;
    void BeforeScene(eng::Store& store) override {
        for (auto& [key, value] : seed) {
            // Values that begin with a digit or a minus sign are stored as integers, others as
            // strings: "1" becomes the number 1, "ru" stays text. The cast is needed because
            // isdigit is undefined for negative char values.
            if (!value.empty() && (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-'))
                store.SetInt(key, std::stoi(value));
            else
                store.SetString(key, value);
        }
    }
    // The fixture has already started the scene once with an empty seed, so this shuts it down and
    // starts it again. The seed must be set before SetUp. Engine, manager and component pointers
    // taken earlier are invalid afterwards and have to be fetched again.
    void Boot(std::vector<std::pair<std::string, std::string>> keys) {
        seed = std::move(keys);
        TearDown();
        SetUp();
    }
};

TEST_F(ShellSceneTest, TheGameManagerIsTheSceneObjectNamedGameManager) {
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(&GameManager::Instance()->GetGameObject(), Find("GameManager"));
}

TEST_F(ShellSceneTest, TheCamerasAdaptAgainWhenTheWindowChangesShape) {
    eng::Camera* main = eng::Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->Aspect(), 0.6f) << "a 9:16 phone draws at the narrowest aspect";
    // The d element is the vertical scale. It already contains the stretch for 540 / 960 = 0.5625.
    const float phoneScale = main->WorldToCameraMatrix().d;
    engine->GetRenderer().Resize(1536, 2048);
    RunFrames(1);
    EXPECT_FLOAT_EQ(main->Aspect(), 0.75f) << "a resized window is adapted to, as a tablet at start";
    // At 3:4 the factor is 1, so dividing the phone's scale by its own factor gives the expected
    // value.
    EXPECT_FLOAT_EQ(main->WorldToCameraMatrix().d, phoneScale / StretchCamera::VerticalFactor(540.0f / 960))
        << "no stretch at 3:4";
    engine->GetRenderer().Resize(540, 960);
    RunFrames(1);
    EXPECT_FLOAT_EQ(main->Aspect(), 0.6f);
    EXPECT_FLOAT_EQ(main->WorldToCameraMatrix().d, phoneScale) << "back as it started, not stretched twice";
}

TEST_F(ShellSceneTest, StoredAudioSettingsApplyAtStart) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> keys;
        bool soundOn, musicMuted;
    };
    // The stored states are inverted: absent or 0 means on, and nonzero values, 2 and 7 as well as
    // 1, mean off.
    const Case cases[] = {
        {{}, true, false},
        {{{"AUDIO_MUSIC_STATE", "1"}}, true, true},
        {{{"AUDIO_SOUND_STATE", "1"}}, false, false},
        {{{"AUDIO_SOUND_STATE", "0"}, {"AUDIO_MUSIC_STATE", "0"}}, true, false},
        {{{"AUDIO_SOUND_STATE", "2"}, {"AUDIO_MUSIC_STATE", "7"}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.empty() ? "nothing stored" : c.keys[0].first + "=" + c.keys[0].second);
        Boot(c.keys);
        GameManager* manager = GameManager::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->musicAudioSource);
        EXPECT_EQ(manager->musicAudioSource->Muted(), c.musicMuted);
        ASSERT_NE(AudioManager::Instance(), nullptr);
        EXPECT_EQ(AudioManager::Instance()->soundOn, c.soundOn);
    }
}

TEST_F(ShellSceneTest, AudioSwitchesStoreThenApply) {
    GameManager* manager = GameManager::Instance();
    manager->SetMusic(GameManager::AUDIO_STATE_OFF);
    manager->SetSound(GameManager::AUDIO_STATE_OFF);
    EXPECT_FALSE(manager->musicAudioSource->Muted()) << "storing does not apply";
    manager->UpdateAudio();
    EXPECT_TRUE(manager->musicAudioSource->Muted());
    EXPECT_EQ(engine->GetStore().GetInt("AUDIO_SOUND_STATE"), 1);
    if (AudioManager::Instance()) {
        EXPECT_FALSE(AudioManager::Instance()->soundOn);
    }
    manager->SetMusic(GameManager::AUDIO_STATE_ON);
    manager->UpdateAudio();
    EXPECT_FALSE(manager->musicAudioSource->Muted());
}

TEST_F(ShellSceneTest, LanguageComesFromTheStoreOrTheDevice) {
    eng::Localization& texts = engine->GetLocalization();
    EXPECT_EQ(texts.CurrentLanguage(), GameManager::DefaultLanguageFor(eng::Localization::SystemLocale()));
    EXPECT_FALSE(engine->GetStore().Has("lang")) << "the default is not stored";

    // Starts the scene again, so the texts reference above must not be used from here on.
    Boot({{"lang", "ru"}});
    EXPECT_EQ(engine->GetLocalization().CurrentLanguage(), "ru");
    // Each call switches between the two languages and stores the choice at once.
    GameManager::Instance()->ChangeLanguage();
    EXPECT_EQ(engine->GetLocalization().CurrentLanguage(), "en-US");
    EXPECT_EQ(engine->GetStore().GetString("lang"), "en-US");
    GameManager::Instance()->ChangeLanguage();
    EXPECT_EQ(engine->GetStore().GetString("lang"), "ru");
}

TEST_F(ShellSceneTest, SaveMigrationRunsAtStartOnTheClassicPack) {
    // LEVEL003_STATE is absent, and an absent state ends the count just as a 0 does, so progress
    // is 3.
    Boot({{"LEVEL000_STATE", "1"}, {"LEVEL001_STATE", "1"}, {"LEVEL002_STATE", "1"}});
    EXPECT_EQ(engine->GetStore().GetInt("Pack.Classic.Progress"), 3);
    EXPECT_FALSE(engine->GetStore().Has("LEVEL000_STATE"));
}

/// Analytics on a store in a folder go to a file beside it.
class ShellAnalyticsFileTest : public GameFixture {
protected:
    // Set in the constructor because the test framework runs it before SetUp, where the store is
    // created.
    ShellAnalyticsFileTest() { useTempStore = true; }
};

TEST_F(ShellAnalyticsFileTest, ReportsAreAppendedToTheFileInTheStoreFolder) {
    Analytics::Send("level_started", {{"pack", "Classic"}, {"level", "007"}});
    Analytics::Send("level_complete", {{"pack", "Classic"}, {"level", "007"}});
    std::ifstream in(tempDir / "analytics.jsonl");
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    // Parameters are written in key order, so level comes before pack although pack was sent
    // first. The file is read while the engine still runs, which works only if each line is
    // flushed when sent.
    EXPECT_EQ(first, R"({"event":"level_started","params":{"level":"007","pack":"Classic"}})");
    EXPECT_EQ(second, R"({"event":"level_complete","params":{"level":"007","pack":"Classic"}})");
    VR_EXPECT_OK(Play("expect analytics level_complete pack=Classic level=007"));
    EXPECT_NE(Play("expect analytics level_complete level=008").status, ScriptRunner::Status::Ok);
}

// Past 1 MiB the file is renamed aside and a new one begun; a script still reads every line of its run.
TEST_F(ShellAnalyticsFileTest, TheFileStaysUnderOneMebibyteAndScriptsReadAcrossTheRotation) {
    Analytics::Send("level_started", {{"pack", "Classic"}, {"level", "006"}});
    const std::string filler(100 * 1024, 'x');
    // Twelve lines of 100 KiB make 1200 KiB, more than the 1024 KiB limit. Ten fit and the
    // eleventh passes it, so level 006 ends up in the renamed file and level 007 in the new one.
    for (int i = 0; i < 12; ++i)
        Analytics::Send("filler", {{"text", filler}});
    Analytics::Send("level_complete", {{"pack", "Classic"}, {"level", "007"}});
    EXPECT_LE(std::filesystem::file_size(tempDir / "analytics.jsonl"), 1u << 20);
    EXPECT_LE(std::filesystem::file_size(tempDir / "analytics.jsonl.1"), 1u << 20);
    VR_EXPECT_OK(Play("expect analytics level_started level=006\nexpect analytics level_complete level=007"));
}

} // namespace
} // namespace vr
