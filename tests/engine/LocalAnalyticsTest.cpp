/*
 * Checks an analytics service that writes each report as one JSON line and stays under a byte
 * limit given at construction. A service with a file rotates it into a second one when the limit
 * is near, and a service without a file holds only its latest lines in memory. The fixture gives
 * each test its own folder, and the results are read back from disk or from the service itself.
 */
#include "engine/platform/LocalAnalytics.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The newline is stripped from each line. A file that cannot be opened gives an empty list, so the
// size asserts stop a test before it reads an element.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// A fresh folder for one test's file, removed afterwards.
struct LocalAnalyticsTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vr-analytics-XXXXXX").string();
        // mkdtemp fills in the six X's in place, so it needs a writable buffer and pattern holds
        // the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
};

} // namespace

TEST_F(LocalAnalyticsTest, TheFileIsRotatedBeforeItPassesItsLimitAndNothingIsKeptInMemory) {
    const fs::path file = dir / "analytics.jsonl";
    // Each line is {"event":"level_started","params":{"level":"00N"}}: 51 bytes with its newline, four to a
    // file.
    LocalAnalytics service({file.string(), 220});
    // Four lines take 204 bytes and a fifth would make 255, so reports 5 and 9 each force a
    // rotation. The second rotation replaces the file that held 001 to 004.
    for (int i = 1; i <= 9; ++i)
        service.Report("level_started", {{"level", "00" + std::to_string(i)}});
    EXPECT_LE(fs::file_size(file), 220u);
    EXPECT_LE(fs::file_size(LocalAnalytics::RotatedPath(file.string())), 220u);
    EXPECT_EQ(service.Rotations(), 2);
    EXPECT_TRUE(service.KeptLines().empty());
    // The newest lines are in the file, the four before them in the rotated one, in the order reported.
    const std::vector<std::string> now = ReadLines(file),
                                   before = ReadLines(LocalAnalytics::RotatedPath(file.string()));
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0], R"({"event":"level_started","params":{"level":"009"}})");
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(before.front(), R"({"event":"level_started","params":{"level":"005"}})");
    EXPECT_EQ(before.back(), R"({"event":"level_started","params":{"level":"008"}})");
}

TEST_F(LocalAnalyticsTest, AFileThatCannotBeWrittenDropsReportsAndMemoryKeepsOnlyTheLatest) {
    LocalAnalytics unwritable({(dir / "missing" / "analytics.jsonl").string(), 200});
    EXPECT_NO_THROW(unwritable.Report("level_started", {{"level", "001"}}));
    EXPECT_FALSE(fs::exists(dir / "missing"));

    LocalAnalytics memory({"", 110});
    for (int i = 1; i <= 5; ++i)
        memory.Report("level_started", {{"level", "00" + std::to_string(i)}});
    const std::vector<std::string> kept = memory.KeptLines();
    // Two lines fit in 110 bytes and a third does not, so 001 to 003 have been dropped.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], R"({"event":"level_started","params":{"level":"004"}})");
    EXPECT_EQ(kept[1], R"({"event":"level_started","params":{"level":"005"}})");
}
