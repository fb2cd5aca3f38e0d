/*
 * Checks that loading one path twice shares a single picture for as long as somebody holds it, and
 * that paths leading out of the asset folders are reported as missing.
 */
#include "engine/app/Engine.h"
#include "engine/render/Picture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
EngineOptions TestAssets() {
    EngineOptions o;
    o.assetRoots = {VR_TESTS_DIR "/data", VR_SOURCE_ASSETS};
    return o;
}
} // namespace

TEST(Resources, CachesWhileReferencedAndFreesWhatNothingUses) {
    Engine engine(TestAssets());
    Resources& res = engine.GetResources();
    std::string error;
    auto a = res.Load<Picture>("pictures/demo/gem.svg", &error);
    ASSERT_TRUE(a) << error;
    auto b = res.Load<Picture>("pictures/demo/gem.svg");
    EXPECT_EQ(a.get(), b.get()) << "one copy per path";
    size_t cached = res.CachedCount();
    res.UnloadUnused();
    EXPECT_EQ(res.CachedCount(), cached) << "still referenced";
    a.reset();
    b.reset();
    // Both handles must be gone first, since either one keeps the picture cached. The exact drop
    // by one is checked on the next line.
    EXPECT_GE(res.UnloadUnused(), 1u);
    EXPECT_EQ(res.CachedCount(), cached - 1);
}

TEST(Resources, PathsStayInsideTheAssetFolders) {
    Engine engine(TestAssets());
    Resources& res = engine.GetResources();
    // Climbing out at the start, an absolute path, climbing out halfway and no path at all must
    // fail with the same message as an absent file.
    for (const char* bad : {"../CMakeLists.txt", "/etc/passwd", "pictures/../../README.md", ""}) {
        std::string error;
        EXPECT_FALSE(res.Load<Picture>(bad, &error)) << bad;
        EXPECT_NE(error.find("missing asset"), std::string::npos) << error;
    }
    EXPECT_FALSE(res.Resolve("templates/room.json").empty()) << "the first root that has it";
}
