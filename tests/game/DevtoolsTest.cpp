/*
 * Tests two developer tools: a log buffer that indents its text, and a component that saves
 * screenshots as PNG files. The log is one shared instance, so its fixture resets it before and
 * after each test. The screenshot tests run a bare engine with a single object and write to a
 * temporary folder that is removed afterwards.
 */
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/devtools/GameTools.h"
#include "game/devtools/ScreenShotter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <unistd.h>

namespace vr {
namespace {

namespace fs = std::filesystem;

struct DevtoolsLog : ::testing::Test {
    GameTools& tools = GameTools::Instance();
    void SetUp() override { tools.Reset(); }
    void TearDown() override {
        // The editor flag is static and outlives the test that turned it off, so it is put back
        // for the tests that follow.
        GameTools::SetInEditor(true);
        tools.Reset();
    }
};

TEST_F(DevtoolsLog, AppendIndentsByThreeSpacesPerDepth) {
    struct Case {
        const char* text;
        int depth;
        // Depth 2 gives 2 * 3 = 6 spaces before the text; an empty text at depth 1 still yields
        // its three spaces and the line end.
        const char* out;
    } cases[] = {{"a", 2, "      a\n"}, {"top", 0, "top\n"}, {"", 1, "   \n"}};
    for (const Case& c : cases) {
        tools.AppendLog(c.text, c.depth);
        EXPECT_EQ(tools.Out(false), c.out);
        EXPECT_EQ(tools.Out(true), c.out) << "Out(false) keeps the text";
        EXPECT_EQ(tools.Out(false), "") << "Out(true) empties the buffer";
    }
}

TEST_F(DevtoolsLog, LogPrintsAndEmptiesInTheEditorAndDoesNothingOnAPhone) {
    GameTools::SetInEditor(false);
    GameTools::Log(42);
    EXPECT_EQ(tools.Out(false), "");

    GameTools::SetInEditor(true);
    tools.AppendLog("kept", 1);
    ::testing::internal::CaptureStderr();
    // Text still waiting in the buffer comes out first, then the new line at depth 0.
    GameTools::Log("room 7");
    std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "   kept\nroom 7\n");
    EXPECT_EQ(tools.Out(false), "");
}

struct DevtoolsScreenShotter : ::testing::Test {
    eng::Engine engine;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("vr_shots_" + std::to_string(::getpid()));
    ScreenShotter* shotter = nullptr;

    void SetUp() override {
        fs::remove_all(dir);
        shotter = engine.GetScene().CreateObject("Tools")->AddComponent<ScreenShotter>();
        shotter->SetDirectory((dir / "Screenshots").string());
        engine.Step();
    }
    void TearDown() override { fs::remove_all(dir); }

    std::set<std::string> Shots() {
        std::set<std::string> names;
        // With an error code a folder that does not exist yet reads as empty instead of throwing.
        std::error_code ec;
        for (auto& e : fs::directory_iterator(dir / "Screenshots", ec))
            names.insert(e.path().filename().string());
        return names;
    }
    static bool IsPng(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        char magic[8] = {};
        in.read(magic, 8);
        // The letters sit in bytes 1 to 3 of the PNG signature, after a non-ASCII byte. A file
        // shorter than 8 bytes fails the read and so the check.
        return in && std::string(magic + 1, 3) == "PNG";
    }
};

TEST_F(DevtoolsScreenShotter, SpaceKeyWritesOneTimeStampedPngPerPress) {
    engine.Step();
    EXPECT_TRUE(Shots().empty());

    // The key stays down for two frames but must give one file: the press counts, not the held
    // state.
    engine.GetInput().InjectKey("Space", true);
    engine.Step();
    engine.Step(); // held, not pressed again
    engine.GetInput().InjectKey("Space", false);
    engine.Step();

    auto shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    const std::string name = *shots.begin();
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(Screenshot\d{18}\.png)"))) << name;
    EXPECT_TRUE(IsPng(dir / "Screenshots" / name));
    EXPECT_EQ(fs::path(shotter->LastPath()).filename().string(), name);
}

TEST_F(DevtoolsScreenShotter, ShotsInQuickSuccessionNeverOverwriteEachOther) {
    // No frame runs between the calls, so the names must differ within one frame; a reused name
    // would leave fewer than five files.
    for (int i = 0; i < 5; ++i)
        shotter->TakeScreenshot();
    auto shots = Shots();
    EXPECT_EQ(shots.size(), 5u);
    for (auto& name : shots)
        EXPECT_TRUE(IsPng(dir / "Screenshots" / name)) << name;
}

} // namespace
} // namespace vr
