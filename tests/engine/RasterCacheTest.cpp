/*
 * Checks that a raster is made once per key and then served from memory or from disk. The tests
 * pass Get a maker that counts its calls, so the counter tells a cache hit from a new raster. Disk
 * checks wait for the shared worker pool before they look at the folder, and a fresh cache object
 * on the same folder stands for a later run.
 */
#include "engine/render/RasterCache.h"

#include "engine/platform/WorkerPool.h"

#include <SDL.h>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace eng;
namespace fs = std::filesystem;

namespace {

/// A cache in a folder of its own, emptied after each test.
class RasterCacheTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("vr_rasters_" + std::to_string(getpid()));
    std::atomic<int> made{0};
    const RasterCache::Key key{RasterCache::ContentHash("<svg/>", 6), 7, 5};

    // The wait comes first, as work still queued on the pool could write into the folder while it
    // is being removed.
    void TearDown() override {
        WorkerPool::Shared().WaitIdle();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    /// Makes a 7 × 5 raster of one colour, counting how often it is asked to.
    std::function<SDL_Surface*()> Maker(uint32_t argb) {
        return [this, argb] {
            ++made;
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, argb);
            return s;
        };
    }
    // A folder that was never created gives an empty list, which the memory-only test relies on.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        if (fs::exists(folder))
            for (auto& e : fs::recursive_directory_iterator(folder))
                if (e.is_regular_file()) files.push_back(e.path());
        return files;
    }
    static uint32_t FirstPixel(const RasterCache::Pixels& p) {
        return static_cast<const uint32_t*>(p->pixels)[0];
    }
};

TEST_F(RasterCacheTest, RastersOutliveTheProcessOnDiskAndADamagedFileIsMadeAgain) {
    {
        RasterCache first;
        first.SetFolder(folder.string());
        ASSERT_TRUE(first.Get(key, Maker(0xff336699)));
        ASSERT_TRUE(first.Get(key, Maker(0xff000000))) << "the second ask is answered from memory";
        WorkerPool::Shared().WaitIdle();
    }
    EXPECT_EQ(made, 1);
    ASSERT_EQ(Files().size(), 1u) << "the raster is written to the cache folder";

    RasterCache next; // a later run: nothing in memory
    next.SetFolder(folder.string());
    RasterCache::Pixels fromDisk = next.Get(key, Maker(0xff000000));
    ASSERT_TRUE(fromDisk);
    EXPECT_EQ(made, 1) << "read back, not made again";
    EXPECT_EQ(FirstPixel(fromDisk), 0xff336699u);
    EXPECT_FALSE(next.Find({key.content, 8, 5})) << "another size is another raster";

    // Each pass damages the file the pass before left behind, so the wait at its end lets pending
    // work finish before the file is read again.
    for (const char* damage : {"cut short", "bytes changed"}) {
        fs::path file = Files().at(0);
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The second kind of damage keeps the length and alters bytes 20, 23, 26 and so on, so a
        // check of the length alone would miss it.
        if (std::strcmp(damage, "cut short") == 0)
            bytes.resize(bytes.size() / 2);
        else
            for (size_t i = 20; i < bytes.size(); i += 3)
                bytes[i] = char(bytes[i] ^ 0x5a);
        // The unnamed stream closes at the end of this statement, so the damaged bytes are written
        // before the next cache reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        RasterCache again;
        again.SetFolder(folder.string());
        int before = made;
        RasterCache::Pixels remade = again.Get(key, Maker(0xff336699));
        ASSERT_TRUE(remade) << damage;
        EXPECT_EQ(made, before + 1) << damage << ": a damaged file is not trusted";
        EXPECT_EQ(FirstPixel(remade), 0xff336699u) << damage;
        WorkerPool::Shared().WaitIdle();
    }
}

TEST_F(RasterCacheTest, ThreadsAskingAtOnceShareOneRasterisationAndMemoryOnlyWritesNothing) {
    RasterCache cache; // no folder: memory only
    std::vector<std::thread> threads;
    std::vector<RasterCache::Pixels> got(6);
    for (size_t i = 0; i < got.size(); ++i)
        threads.emplace_back([&, i] {
            // The pause keeps the first maker busy while the other threads ask; without it they
            // might simply find a finished raster.
            got[i] = cache.Get(key, [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return Maker(0xffff0000)();
            });
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(made, 1);
    for (auto& p : got)
        EXPECT_EQ(p.get(), got[0].get());
    // Six holders share one raster, so memory counts 140 bytes once.
    EXPECT_EQ(cache.MemoryBytes(), size_t(7 * 5 * 4));
    WorkerPool::Shared().WaitIdle();
    EXPECT_TRUE(Files().empty());
}

} // namespace
