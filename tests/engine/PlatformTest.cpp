/*
 * Checks the platform layer from link rewriting up to a whole engine. Links and quit requests are
 * tested on a headless platform, and the queue with real threads that post work for the main
 * thread to run. The last test builds two engines in turn on one temporary store directory, so the
 * second must read what the first saved.
 */
#include "engine/platform/Platform.h"

#include "engine/app/Engine.h"
#include "engine/platform/MainThreadQueue.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace eng;
namespace fs = std::filesystem;

TEST(Platform, StoreLinksOpenTheStoreWebPageOnTheDesktop) {
    // Only the details form is rewritten, and its query is carried over as it stands, escapes
    // included. Web links and other market links pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"market://details?id=com.kestrel.vault_rush",
         "https://play.google.com/store/apps/details?id=com.kestrel.vault_rush"},
        {"market://details?id=a.b&referrer=utm_source%3Dvr",
         "https://play.google.com/store/apps/details?id=a.b&referrer=utm_source%3Dvr"},
        {"https://example.org/privacy", "https://example.org/privacy"},
        {"market://search?q=rooms", "market://search?q=rooms"},
    };
    for (auto [url, want] : cases)
        EXPECT_EQ(Platform::DesktopUrl(url), want);
}

TEST(Platform, HeadlessRecordsLinksAndQuitUsesTheHook) {
    Platform platform(true);
    EXPECT_TRUE(platform.LastOpenedUrl().empty());
    platform.OpenUrl("market://details?id=x");
    platform.OpenUrl("https://example.org/");
    EXPECT_EQ(platform.LastOpenedUrl(), "https://example.org/");
    EXPECT_EQ(platform.OpenedUrls().size(), 2u);
    int quits = 0;
    platform.Quit(); // no hook yet: nothing happens
    platform.SetQuitHandler([&] { ++quits; });
    platform.Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Platform::IsDesktop());
}

TEST(Platform, QueueRunsWorkFromOtherThreadsOnTheNextRun) {
    MainThreadQueue queue;
    std::vector<int> ran;
    const auto main = std::this_thread::get_id();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i)
                queue.Post([&, t, i] {
                    EXPECT_EQ(std::this_thread::get_id(), main);
                    // Needs no lock, because the closures run on the main thread inside
                    // RunPending. The value encodes its source: item 42 of thread 3 is 3042, and
                    // dividing by 1000 gives back 3.
                    ran.push_back(t * 1000 + i);
                });
        });
    // Joining first means all 400 items are queued, so a single run must drain them.
    for (auto& th : threads)
        th.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before RunPending";
    queue.RunPending();
    ASSERT_EQ(ran.size(), 400u);
    for (int t = 0; t < 4; ++t) { // each thread's work keeps its order
        // Starts below zero because thread 0's first value is 0.
        int last = -1;
        for (int v : ran)
            if (v / 1000 == t) {
                EXPECT_GT(v, last);
                last = v;
            }
    }

    ran.clear();
    queue.Post([&] {
        ran.push_back(1);
        queue.Post([&] { ran.push_back(2); });
        queue.RunPending(); // a run from inside a run does nothing
    });
    // The exception must be caught inside RunPending; if it escaped, the item after it would not
    // run.
    queue.Post([] { throw std::runtime_error("broken work"); });
    queue.Post([&] { ran.push_back(3); });
    queue.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}))
        << "work posted while running waits; a throw does not stop the rest";
    queue.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
}

TEST(Platform, EngineWiresTheServices) {
    // mkdtemp replaces the six trailing X characters in place, so pattern holds the real directory
    // name afterwards.
    std::string pattern = (fs::temp_directory_path() / "vr-engine-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    {
        EngineOptions options;
        options.storeDir = pattern;
        options.seed = 77;
        options.language = "ru";
        Engine engine(options);
        EXPECT_EQ(engine.GetLocalization().CurrentLanguage(), "ru");
        // Compares first draws, so it holds only while nothing in the engine draws from this
        // generator during construction.
        EXPECT_EQ(engine.GetRandom().Next(), Random(77).Next());
        engine.GetStore().SetInt("Rated", 1);
        engine.GetStore().Save();
        EXPECT_TRUE(fs::exists(fs::path(pattern) / "store.db"));

        int ran = 0;
        // The join guarantees the work is queued before Step begins.
        std::thread([&] { engine.Queue().Post([&] { ++ran; }); }).join();
        engine.Step();
        EXPECT_EQ(ran, 1) << "queued work runs at the start of the next frame";

        engine.GetPlatform().Quit();
        EXPECT_TRUE(engine.QuitRequested());
    }
    {
        // The first engine is destroyed by now, so the value can only come from the saved store.
        // No text exists for "xx", and the language falls back to en-US.
        EngineOptions options;
        options.storeDir = pattern;
        options.language = "xx";
        Engine engine(options);
        EXPECT_EQ(engine.GetStore().GetInt("Rated"), 1);
        EXPECT_EQ(engine.GetLocalization().CurrentLanguage(), "en-US");
    }
    fs::remove_all(pattern);
}
