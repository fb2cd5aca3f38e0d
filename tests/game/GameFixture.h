#pragma once
#include "app/App.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "game/GameTypes.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace vr {

/// Boots the real main scene headless: a memory store (or a temporary folder), the game types registered,
/// helpers to run time and to tap objects through the script runner's input path.
///
/// Tests that need stored keys before the scene wakes override BeforeScene; tests that need a store on
/// disk set `useTempStore` before SetUp runs (in the derived fixture's constructor).
class GameFixture : public ::testing::Test {
protected:
    bool useTempStore = false;
    std::string scenePath = "scenes/main.json";
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<ScriptRunner> runner;
    std::filesystem::path tempDir;

    /// Called after the engine starts and before the scene is loaded (seed the store here).
    virtual void BeforeScene(eng::Store&) {}

    void SetUp() override {
        eng::EngineOptions options;
        // The game's assets, then the tests' own (tiny rooms and packs under tests/data).
        options.assetRoots = {VR_SOURCE_ASSETS, VR_BUILD_ASSETS, VR_TESTS_DIR "/data"};
        // A room load ends in the frame it starts in, so every test takes the same frames on any machine.
        options.waitForWorkers = true;
        if (useTempStore) {
            tempDir = std::filesystem::temp_directory_path() /
                      ("vr_game_" + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::remove_all(tempDir);
            std::filesystem::create_directories(tempDir);
            options.storeDir = tempDir.string();
        }
        StartEngine(options);
        BeforeScene(engine->GetStore());
        LoadScene();
    }

    void TearDown() override {
        runner.reset();
        engine.reset();
        if (!tempDir.empty()) std::filesystem::remove_all(tempDir);
    }

    void StartEngine(const eng::EngineOptions& options) {
        runner.reset();
        engine.reset();
        engine = std::make_unique<eng::Engine>(options);
        RegisterGameTypes(eng::Registry::Instance());
        RegisterGameLoaders(engine->GetResources());
        runner = std::make_unique<ScriptRunner>(*engine);
        App::WireHooks(*runner, *engine);
    }

    void LoadScene() {
        eng::LoadErrors errors;
        eng::GameObject* root = engine->Templates().Instantiate(scenePath, nullptr, errors);
        ASSERT_NE(root, nullptr) << errors.Joined();
        engine->Step(); // Start runs before the first frame
    }

    /// Restarts the engine and the scene on the same store folder (a second launch of the game).
    void Relaunch() {
        eng::EngineOptions options = engine->Options();
        StartEngine(options);
        LoadScene();
    }

    void RunFrames(int frames) { engine->Run(frames); }
    void RunSeconds(float seconds) { engine->Run(int(seconds * 60.0f + 0.5f)); }
    /// Runs frames until `done` holds (work on other threads, such as room loads, takes real time);
    /// false if it still does not after `maxSeconds` of game time.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 30) {
        for (int frame = 0; frame < int(maxSeconds * 60) && !done(); ++frame)
            engine->Step();
        return done();
    }

    /// Plays script lines ("tap Exit", "expect completed") through the runner; returns its result.
    ScriptRunner::Result Play(const std::string& text) {
        std::vector<ScriptLine> lines;
        std::string error;
        if (!Script::Parse(text, lines, error)) return ScriptRunner::Error(error);
        return runner->Run(lines);
    }
    /// Taps an object by path or name through the input path.
    ScriptRunner::Result Tap(const std::string& target) { return Play("tap " + target); }

    eng::GameObject* Find(const std::string& nameOrPath) const { return runner->FindTarget(nameOrPath); }

    /// The inventory bar of the in-room screen.
    InventoryController& Bar() { return *GameManager::Instance()->GetInventoryController(); }
    /// Selects the bar's cell holding the item of this object name (nothing for an empty name).
    void Select(const std::string& name) {
        Bar().Deselect();
        for (auto& c : Bar().cells)
            if (c->GetEntity() && c->GetEntity()->GetGameObject().Name() == name) c->SetSelected(true);
    }
    /// True while an item of this object name sits in the bar.
    bool InBar(const std::string& name) {
        for (auto& c : Bar().cells)
            if (c->GetEntity() && c->GetEntity()->GetGameObject().Name() == name) return true;
        return false;
    }
    /// True while one of the sound player's sources plays `clip`.
    bool Sounding(const std::shared_ptr<eng::AudioClip>& clip) { return SoundingCount(clip) > 0; }
    /// How many sources play `clip` now (a sound that must play once, not twice at the same moment).
    int SoundingCount(const std::shared_ptr<eng::AudioClip>& clip) {
        int n = 0;
        for (auto& source : AudioManager::Instance()->Sources())
            if (source && source->IsPlaying() && source->Clip() == clip) ++n;
        return n;
    }

    /// Places a room template under the rooms container, as the loader does; null (and a failure naming the
    /// load errors) when it cannot be built.
    eng::GameObject* PlaceRoomTemplate(const std::string& templatePath) {
        eng::LoadErrors errors;
        eng::GameObject* room = engine->Templates().Instantiate(
            templatePath, &Find("/Main/SceneContainer/Rooms")->GetTransform(), errors);
        if (!room) ADD_FAILURE() << templatePath << ": " << errors.Joined();
        return room;
    }
};

/// Expects a script result to be Ok, showing its message otherwise.
#define VR_EXPECT_OK(result)                                                                                 \
    do {                                                                                                     \
        auto _r = (result);                                                                                  \
        EXPECT_EQ(_r.status, ::vr::ScriptRunner::Status::Ok) << _r.message;                                  \
    } while (0)

} // namespace vr
