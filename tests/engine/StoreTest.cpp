/*
 * Runs a key-value store, kept in an SQLite file inside a folder, through restarts, damage, locked
 * files, failed saves and a killed process. The usual path is to write through one Store, let it
 * go out of scope, open a second one on the same folder and compare what it reads, so that values
 * must have come from the file and not from memory. The cases that prepare or block the file do so
 * through File(), which must name the same path the store opens. Tests share nothing on disk,
 * since each gets a folder of its own.
 */
#include "engine/platform/Store.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace eng;
namespace fs = std::filesystem;

namespace {

/// A fresh folder for one test's store, removed afterwards.
struct StoreTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so it needs a writable string, and afterwards the
        // pattern holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "vr-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string File() const { return (fs::path(dir) / "store.db").string(); }
};

} // namespace

TEST_F(StoreTest, ValuesSurviveReopen) {
    // The quote and the closing bracket would end an SQL statement built by pasting text together.
    // The key and the value come back unchanged only if the store passes them as data.
    const std::string tricky = "'); DROP TABLE kv; --";
    {
        Store store(dir);
        store.SetInt("Pack.Classic.Progress", 57);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetString("lang", "ru");
        store.SetString("cyrillic", "Комната");
        store.SetString("empty", "");
        store.SetString(tricky, tricky);
        // Saved once before it is deleted, so the second save has to remove a row that is already
        // in the file, not just forget a pending change.
        store.SetInt("gone", 1);
        EXPECT_TRUE(store.Save());
        store.Delete("gone");
        EXPECT_TRUE(store.Save());
    }
    Store store(dir);
    EXPECT_EQ(store.GetInt("Pack.Classic.Progress"), 57);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetString("lang"), "ru");
    EXPECT_EQ(store.GetString("cyrillic"), "Комната");
    // An empty string is a stored value, not a missing key: Has is true and the fallback is not
    // used.
    EXPECT_TRUE(store.Has("empty"));
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString(tricky), tricky);
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_EQ(store.GetInt("absent", 7), 7);
    EXPECT_TRUE(store.MovedAsidePath().empty());
}

TEST_F(StoreTest, TypesAreKeptApart) {
    {
        Store store(dir);
        store.SetInt("n", 5);
        store.SetString("s", "12");
        EXPECT_EQ(store.GetString("n", "d"), "d") << "an integer does not read as a string";
        EXPECT_EQ(store.GetInt("s", -1), -1) << "a string does not read as an integer";
        // A key holds one value of one type, so this write must also drop the integer 5. The
        // reopened store checks that the file agrees.
        store.SetString("n", "text");
        EXPECT_EQ(store.GetInt("n", -1), -1) << "a string replaces an integer of the same key";
        store.Save();
    }
    Store store(dir);
    EXPECT_EQ(store.GetString("n"), "text");
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetString("s"), "12");
}

TEST_F(StoreTest, DeleteAllClearsTheFileButKeepsLaterWrites) {
    {
        Store store(dir);
        store.SetInt("a", 1);
        store.SetString("b", "x");
        store.Save();
        // Both keys are in the file by now, so the next save has to clear rows as well as write
        // "c". It must clear first: the other order would wipe "c" too.
        store.DeleteAll();
        EXPECT_FALSE(store.Has("a"));
        store.SetInt("c", 3);
        store.Save();
    }
    Store store(dir);
    EXPECT_FALSE(store.Has("a"));
    EXPECT_FALSE(store.Has("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
}

TEST_F(StoreTest, DamagedFileIsMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        std::string content;
        bool damaged;
    };
    // The explicit length of 16 keeps the zero byte that ends SQLite's file header; building the
    // string from the bare literal would stop before it.
    std::string header("SQLite format 3\0", 16);
    const Case cases[] = {
        {"text", "this is not a database at all, just some words that fill the first page", true},
        {"header then junk", header + std::string(4096, '\x5a'), true},
        {"empty file", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with a fresh folder, so a file moved aside by the previous case cannot
        // be mistaken for this one's. The temporary stream below closes at the end of its
        // statement, before the store opens the file.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(File(), std::ios::binary) << c.content;
        {
            Store store(dir);
            // An empty file counts as healthy, because SQLite treats a file of zero length as a
            // new database.
            EXPECT_EQ(store.MovedAsidePath().empty(), !c.damaged);
            if (c.damaged) {
                ASSERT_TRUE(fs::exists(store.MovedAsidePath()));
                EXPECT_NE(store.MovedAsidePath().find(".broken"), std::string::npos);
                std::ifstream moved(store.MovedAsidePath(), std::ios::binary);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), c.content);
            }
            EXPECT_FALSE(store.Has("x"));
            store.SetInt("x", 9);
            EXPECT_TRUE(store.Save());
        }
        Store reopened(dir);
        EXPECT_TRUE(reopened.MovedAsidePath().empty());
        EXPECT_EQ(reopened.GetInt("x"), 9);
    }
}

// A healthy store that another process holds is never moved aside. While a reader keeps the file from being
// switched to the store's journal, the game plays on from a copy in memory; once the reader lets go, the last
// save writes the copy and this run's changes back into the file.
TEST_F(StoreTest, HealthyFileHeldByAnotherProcessIsKeptAndWrittenLater) {
    sqlite3* other = nullptr;
    // A second connection in this process plays the other process, as SQLite locks separate
    // connections against each other.
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other,
                     "PRAGMA journal_mode=DELETE; CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value) "
                     "WITHOUT ROWID; INSERT INTO kv VALUES ('Pack.classic.Progress', 30);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The SELECT takes a shared lock, and the open transaction holds it after the rows are read.
    // Others can still read the file, but changing its journal mode needs it exclusively.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT * FROM kv;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        Store store(dir);
        EXPECT_TRUE(store.MovedAsidePath().empty());
        EXPECT_TRUE(store.WaitingForFile());
        EXPECT_EQ(store.GetInt("Pack.classic.Progress"), 30) << "the player's progress is read";
        store.SetString("GDPR.State", "accepted");
        EXPECT_FALSE(store.Save()) << "the file is still held";
        // The lock goes before the store is destroyed. No Save call follows, so the pending change
        // must reach the file when the store goes out of scope.
        ASSERT_EQ(sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(other);
    Store reopened(dir);
    EXPECT_FALSE(reopened.WaitingForFile());
    EXPECT_EQ(reopened.GetInt("Pack.classic.Progress"), 30);
    EXPECT_EQ(reopened.GetString("GDPR.State"), "accepted");
}

// A save that fails (a journal that cannot be written, a full disk) keeps every change: the run plays on from
// memory and the changes reach the file once it can be written again.
TEST_F(StoreTest, FailedSaveKeepsChangesUntilTheFileCanBeWrittenAgain) {
    {
        Store first(dir);
        first.SetInt("Pack.classic.Progress", 30);
        ASSERT_TRUE(first.Save());
    }
    ASSERT_FALSE(fs::exists(File() + "-wal"));
    // A folder under this name cannot be opened as a file, so the failure lasts until the folder
    // is removed, even for a user whom file permissions do not stop.
    fs::create_directory(File() + "-shm"); // where the journal's index must go
    {
        Store store(dir);
        EXPECT_EQ(store.GetInt("Pack.classic.Progress"), 30) << "the player's progress is read";
        store.SetString("GDPR.State", "accepted");
        EXPECT_FALSE(store.Save()) << "the journal cannot be written";
        EXPECT_TRUE(store.WaitingForFile());
        EXPECT_TRUE(store.MovedAsidePath().empty());
        EXPECT_EQ(store.GetString("GDPR.State"), "accepted");
        EXPECT_FALSE(store.Save()) << "the next try waits a few seconds";
        fs::remove(File() + "-shm");
    }
    Store reopened(dir);
    EXPECT_FALSE(reopened.WaitingForFile());
    EXPECT_EQ(reopened.GetInt("Pack.classic.Progress"), 30);
    EXPECT_EQ(reopened.GetString("GDPR.State"), "accepted");
}

TEST_F(StoreTest, UnusableFolderFallsBackToMemory) {
    // A plain file stands where the folder should be, so no database can be created under it. The
    // empty FilePath marks a store that lives in memory, where Save still reports success.
    const std::string notAFolder = (fs::path(dir) / "plain-file").string();
    std::ofstream(notAFolder) << "x";
    Store store(notAFolder);
    EXPECT_TRUE(store.FilePath().empty());
    store.SetInt("a", 4);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("a"), 4);
}

TEST_F(StoreTest, KillDuringSavesKeepsTheLastCompleteSave) {
    // Each save writes the same number under many keys, so a save cut in half shows as keys that disagree.
    constexpr int kKeys = 12;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child stays in this block until it is killed or calls _exit, which skips the test
        // framework's cleanup; running TearDown here would delete the folder under the parent.
        if (child == 0) {
            close(fds[0]);
            Store store(dir);
            for (int i = store.GetInt("n") + 1;; ++i) {
                store.SetInt("n", i);
                for (int k = 0; k < kKeys; ++k)
                    store.SetString("copy" + std::to_string(k), std::to_string(i));
                // A number goes into the pipe after its save has succeeded, so whatever the parent
                // reads is known to be complete.
                if (!store.Save()) _exit(2);
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
            }
        }
        // The parent must give up its copy of the write end, or the draining loop below would
        // never see the end of the pipe.
        close(fds[1]);
        int reported = 0, value = 0;
        // The kill comes after 60, 97, 134, 171 and 208 reports in turn, so it lands at different
        // points of the store's work.
        for (int seen = 0; seen < 60 + 37 * round && read(fds[0], &value, sizeof value) == sizeof value;
             ++seen)
            reported = value;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
        // Numbers still waiting in the pipe were saved before the kill, so they raise the bar too.
        while (read(fds[0], &value, sizeof value) == sizeof value)
            reported = value;
        close(fds[0]);

        Store store(dir);
        EXPECT_TRUE(store.MovedAsidePath().empty());
        // May be higher than the last report, when the child died between finishing a save and
        // writing its number.
        const int n = store.GetInt("n");
        EXPECT_GE(n, reported) << "a completed save was lost";
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(store.GetString("copy" + std::to_string(k)), std::to_string(n))
                << "a save was half applied";
    }
}
