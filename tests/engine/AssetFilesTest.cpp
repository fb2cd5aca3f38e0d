/*
 * Checks how AssetFiles maps an asset path to a file across an ordered list of roots, how it lists
 * folders, and how FindRoots picks a root at run time. The fixture writes a new folder tree for
 * each test and deletes it afterwards, so a test may add files of its own. ScopedEnv changes
 * VR_ASSETS for the length of a block. The last test uses no fixture: it compares the listing of
 * the build's asset root with the source folder, in both directions.
 */
#include "engine/platform/AssetFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <stdlib.h>

using namespace eng;
namespace fs = std::filesystem;

namespace {

/// Two asset roots side by side in a temporary folder, with a file beside them that no asset path reaches.
struct AssetFilesTest : ::testing::Test {
    fs::path dir, first, second;
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, and dir can be taken
        // from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "vr-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        first = dir / "first";
        second = dir / "second";
        Write(dir / "secret.txt", "outside");
        Write(first / "i18n/en.json", "{}");
        // menu.json is in both roots with different text, so its content tells which root
        // answered; key.svg and shop.json are in the second root only.
        Write(first / "i18n/en/menu.json", R"({"Menu": "Menu"})");
        Write(first / "i18n/en/deep/part.json", "{}");
        Write(second / "i18n/en/menu.json", "{}");
        Write(second / "i18n/en/shop.json", "{}");
        Write(second / "pictures/key.svg", "<svg/>");
    }
    void TearDown() override { fs::remove_all(dir); }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        // Binary mode keeps a "\r\n" in the text as given.
        std::ofstream(file, std::ios::binary) << text;
    }
};

/// Sets an environment variable for one test and puts the old value back.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    ScopedEnv(std::string n, const char* value) : name(std::move(n)) {
        // Copied into a string because a later setenv may invalidate the pointer from getenv. An
        // empty optional means the variable was not set, which differs from set to an empty text.
        if (const char* v = std::getenv(name.c_str())) old = v;
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }
    ~ScopedEnv() {
        if (old)
            setenv(name.c_str(), old->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

} // namespace

TEST_F(AssetFilesTest, PathsNeverLeaveTheRoots) {
    AssetFiles files({first.string(), second.string()});
    struct Case {
        std::string path;
        bool asset;
    };
    // From either root "../secret.txt" leads to a file that exists, so it is refused for its form
    // and not for being absent; the same goes for the doubled slash in "pictures//key.svg". The
    // last path holds a null character, so its length is given: 16 for "pictures/key.svg", 1 for
    // the null and 17 for the rest make 34. Without the length the string would end at the null
    // and be a good path.
    const Case cases[] = {
        {"pictures/key.svg", true},
        {"i18n/en/menu.json", true},
        {"", false},
        {"../secret.txt", false},
        {"pictures/../../secret.txt", false},
        {"i18n/..", false},
        {(dir / "secret.txt").string(), false}, // absolute, and the file is there
        {"pictures//key.svg", false},
        {"pictures/key.svg/", false},
        {"pictures\\key.svg", false},
        {std::string("pictures/key.svg\0/../../secret.txt", 34), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AssetFiles::IsAssetPath(c.path), c.asset);
        EXPECT_EQ(files.Locate(c.path).empty(), !c.asset);
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_EQ(files.Read(c.path, bytes, error), c.asset) << error;
        if (!c.asset) {
            EXPECT_NE(error.find("missing asset"), std::string::npos) << error;
        }
    }
}

TEST_F(AssetFilesTest, ReadsFromTheFirstRootThatHasTheFile) {
    AssetFiles files({first.string(), second.string()});
    std::string text, error;
    ASSERT_TRUE(files.ReadText("i18n/en/menu.json", text, error)) << error;
    EXPECT_EQ(text, R"({"Menu": "Menu"})");
    // AssetPathOf undoes Locate: it takes the root off again, here the second one.
    EXPECT_EQ(files.AssetPathOf(files.Locate("pictures/key.svg")), "pictures/key.svg");
    EXPECT_FALSE(files.ReadText("pictures/none.svg", text, error));
    EXPECT_EQ(error, "missing asset 'pictures/none.svg'");
    // ReadTextFile is static and takes a path on the disk, not an asset path, so no root is
    // searched.
    EXPECT_FALSE(AssetFiles::ReadTextFile((first / "i18n").string(), text, &error)) << "a folder is no file";
    EXPECT_NE(error.find("i18n"), std::string::npos) << error;
}

TEST_F(AssetFilesTest, ListingsComeFromTheManifestWhereARootHasOne) {
    // The first root's manifest names a file the disk does not have and leaves out one it has: the manifest
    // is what a phone's package can list, so it is what counts.
    Write(first / AssetFiles::kManifest, "i18n/en.json\ni18n/en/menu.json\r\ni18n/en/listed.json\n"
                                         "i18n/en/deep/part.json\n../secret.txt\n\n");
    Write(first / "i18n/en/unlisted.json", "{}");
    AssetFiles files({first.string(), second.string()});
    using List = std::vector<std::string>;
    EXPECT_EQ(files.List("i18n/en"), (List{"i18n/en/listed.json", "i18n/en/menu.json", "i18n/en/shop.json"}))
        << "sorted, each once, the second root (no manifest) read from the disk";
    EXPECT_EQ(files.List("i18n/en/"), files.List("i18n/en"));
    // "i18n/en.json" sorts before the files in "i18n/en/" because '.' comes before '/' in ASCII.
    // deep/part.json shows up here and not above because only this call is recursive.
    EXPECT_EQ(files.List("i18n", true), (List{"i18n/en.json", "i18n/en/deep/part.json", "i18n/en/listed.json",
                                              "i18n/en/menu.json", "i18n/en/shop.json"}));
    EXPECT_EQ(files.List("pictures"), (List{"pictures/key.svg"}));
    EXPECT_EQ(files.List("i18n/e"), List{}) << "a folder, not a name prefix";
    EXPECT_EQ(files.List("../"), List{});
    const List all = files.List("", true);
    // Neither the manifest itself nor a line that points out of the root is handed out as an
    // asset.
    EXPECT_EQ(std::count(all.begin(), all.end(), AssetFiles::kManifest), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "../secret.txt"), 0);
}

TEST_F(AssetFilesTest, TheRootIsFoundAtRunTime) {
    std::string error;
    {
        ScopedEnv env("VR_ASSETS", second.string().c_str());
        EXPECT_EQ(AssetFiles::FindRoots(error), std::vector<std::string>{second.string()});
    }
    {
        // A relative folder is taken from the working folder once, so the root holds whatever runs later.
        const fs::path cwd = fs::current_path();
        fs::current_path(dir);
        ScopedEnv env("VR_ASSETS", "second/");
        std::vector<std::string> roots = AssetFiles::FindRoots(error);
        // Put back before the check and before TearDown, which deletes the folder the process
        // would otherwise still be working in.
        fs::current_path(cwd);
        EXPECT_EQ(roots, std::vector<std::string>{second.string()});
    }
    {
        ScopedEnv env("VR_ASSETS", (dir / "none").string().c_str());
        EXPECT_TRUE(AssetFiles::FindRoots(error).empty());
        EXPECT_NE(error.find((dir / "none").string() + "' (--assets or VR_ASSETS) is not a folder"),
                  std::string::npos)
            << error;
    }
    {
        // The test binary has no asset root beside it: the message names where the game looked.
        ScopedEnv env("VR_ASSETS", nullptr);
        EXPECT_TRUE(AssetFiles::FindRoots(error).empty());
        EXPECT_NE(error.find("share/vaultrush/assets"), std::string::npos) << error;
        EXPECT_NE(error.find("--assets DIR"), std::string::npos) << error;
    }
}

TEST(AssetManifest, TheBuildListsEveryFileOfItsAssetRoot) {
    std::string error;
    AssetFiles files({VR_BUILD_ASSETS});
    const std::vector<std::string> listed = files.List("", true);
    const std::set<std::string> manifest(listed.begin(), listed.end());
    // The font is named by hand, so the build's root must have it whether or not the walk over the
    // source folder finds it.
    std::set<std::string> expected = {"fonts/main.ttf"};
    for (const auto& entry : fs::recursive_directory_iterator(VR_SOURCE_ASSETS))
        if (entry.is_regular_file())
            expected.insert(fs::relative(entry.path(), VR_SOURCE_ASSETS).generic_string());
    // Two loops, so that a file missing from the listing and a stale extra one each fail with
    // their own message.
    for (const std::string& path : expected)
        EXPECT_TRUE(manifest.count(path)) << path << " is not in the manifest";
    for (const std::string& path : manifest)
        EXPECT_TRUE(expected.count(path)) << path << " is in the manifest but not among the assets";
    for (const char* path : {"i18n/en-US/menu.json", "scenes/main.json", "fonts/main.ttf"})
        EXPECT_FALSE(files.Locate(path).empty()) << path << ": the build's root reads it";
}
