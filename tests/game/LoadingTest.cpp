/*
 * Tests the loader that swaps rooms, from a request to a placed room or back to the menu. Tests
 * trigger events on the engine's bus; LevelsController answers with a timed sequence and publishes
 * a record at each stage, which FlowLog collects in order. Stored progress, analytics and the
 * scene are checked beside that order. The loader takes one sequence at a time, so a test has to
 * let one end, usually through Settle, before it asks for the next.
 */
#include "app/GameVerbs.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsController.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"
#include "tests/game/GameFixture.h"

#include <algorithm>

namespace vr {
namespace {

/// Records the room-flow records in the order they are published.
class FlowLog {
public:
    // The log's own address is the subscriber key, so the destructor can drop all five
    // subscriptions with one call. The bus must outlive the log.
    explicit FlowLog(eng::EventBus& bus) : _bus(bus) {
        Watch<OnLoadingStartedEvent>("started");
        Watch<OnLevelLoadedEvent>("loaded");
        Watch<OnLoadingCompletedEvent>("completed");
        Watch<OnLevelsUnloadedEvent>("unloaded");
        // Subscribed separately because the message is kept as well; the name still goes into the
        // common list so its place in the order can be checked.
        _bus.Subscribe<OnErrorEvent>(this, [this](const OnErrorEvent& e) {
            names.push_back("error");
            errors.push_back(e.Message());
        });
    }
    ~FlowLog() { _bus.UnsubscribeAll(this); }
    size_t Count(const std::string& name) const {
        return size_t(std::count(names.begin(), names.end(), name));
    }

    std::vector<std::string> names;
    std::vector<std::string> errors;

private:
    // The callback keeps this and the bare name pointer, so the log must not move and the name
    // must be a string literal or live as long.
    template <class T> void Watch(const char* name) {
        _bus.Subscribe<T>(this, [this, name](const T&) { names.push_back(name); });
    }
    eng::EventBus& _bus;
};

class LoadingTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The tests use its rooms by zero-based index: 0 is TestRoomA, 1 is TestRoomB, 3 has no
        // template file and 4 has a broken one.
        pack = engine->GetResources().Load<LevelsPack>("packs/test_shell.json");
        ASSERT_TRUE(pack);
        loader = LevelsController::Instance();
        ASSERT_NE(loader, nullptr);
        // Created after the fixture has started the game, so records published during start-up are
        // not in the list.
        log = std::make_unique<FlowLog>(engine->Bus());
    }
    void TearDown() override {
        // The log unsubscribes through a reference to the engine's bus, so it must go before the
        // fixture is torn down.
        log.reset();
        pack.reset();
        GameFixture::TearDown();
    }
    /// Requests room `index` of the test pack and runs until the sequence has ended.
    void Request(int index, LevelsPack* p = nullptr) {
        // No pack given means the test pack.
        p = p ? p : pack.get();
        OnLevelRequestedEvent::Trigger(p, index, p->GetLevelPathByIndex(index));
        Settle();
    }
    /// Runs until the running sequence has ended.
    void Settle() {
        // A failed assertion leaves only this helper, not the calling test, so the lines after
        // Settle still run.
        ASSERT_TRUE(RunUntil([this] { return !loader->IsBusy(); }));
    }
    // The default of -1 tells "never stored" apart from a stored 0.
    int Progress() const { return engine->GetStore().GetInt("Pack.Test.Progress", -1); }
    std::string Translated(const std::string& key) const { return engine->GetLocalization().Get(key); }

    std::shared_ptr<LevelsPack> pack;
    LevelsController* loader = nullptr;
    std::unique_ptr<FlowLog> log;
};

TEST_F(LoadingTest, RoadOfOneRoomFromRequestToTheNextRoom) {
    OnLevelRequestedEvent::Trigger(pack.get(), 0, pack->GetLevelPathByIndex(0));
    // The first step runs inside the request's delivery.
    EXPECT_EQ(log->names, std::vector<std::string>{"started"});
    EXPECT_TRUE(loader->IsBusy());
    // Stops just short of the 0.75 s wait.
    RunSeconds(0.7f);
    EXPECT_EQ(log->names.size(), 1u) << "nothing happens during the first 0.75 s";
    // Loading has no fixed length, so this waits for the record rather than for a time.
    ASSERT_TRUE(RunUntil([this] { return log->Count("loaded") > 0; }));
    EXPECT_EQ(log->names, (std::vector<std::string>{"started", "loaded"}));
    eng::GameObject* room = loader->CurrentLevelObject();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Name(), "TestRoomA");
    EXPECT_EQ(room->GetTransform().LocalPosition(), (eng::Vec3{0, 0, 0}));
    ASSERT_NE(room->GetTransform().Parent(), nullptr);
    EXPECT_EQ(room->GetTransform().Parent()->GetGameObject().Name(), "Rooms");
    RunSeconds(0.7f);
    EXPECT_EQ(log->names.size(), 2u) << "the loading screen stays for 0.75 s after the room is placed";
    // 0.7 s and 0.1 s make 0.8 s, just past the second wait.
    RunSeconds(0.1f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"started", "loaded", "completed"}));
    EXPECT_FALSE(loader->IsBusy());
    // Scripts and analytics count rooms from one, so index 0 appears as test:1 and level=001.
    VR_EXPECT_OK(Play("expect room test:1\nexpect analytics level_started pack=Test level=001"));
    EXPECT_EQ(Progress(), -1);

    OnLevelCompletedEvent::Trigger();
    // Completing index 0 stores 1, the number of rooms done, which is also the index of the next
    // room.
    EXPECT_EQ(Progress(), 1);
    VR_EXPECT_OK(Play("expect completed\nexpect analytics level_complete pack=Test level=001"));

    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show.
    eng::Ref<eng::GameObject> first = room;
    Request(pack->NextLevelIndex());
    RunFrames(1);
    EXPECT_FALSE(first) << "the previous room is destroyed";
    ASSERT_NE(loader->CurrentLevelObject(), nullptr);
    EXPECT_EQ(loader->CurrentLevelObject()->Name(), "TestRoomB");
    VR_EXPECT_OK(Play("expect room test:2\nexpect analytics level_started pack=Test level=002"));
    EXPECT_NE(Play("expect completed").status, ScriptRunner::Status::Ok) << "the new room has not completed";
}

TEST_F(LoadingTest, ReplayingAnEarlierRoomKeepsProgressAndReportsNoCompletion) {
    // Completing index 0 would store 1. As 2 is already stored, the value must stay and no
    // completion is reported.
    engine->GetStore().SetInt("Pack.Test.Progress", 2);
    Request(0);
    OnLevelCompletedEvent::Trigger();
    EXPECT_EQ(Progress(), 2);
    EXPECT_NE(Play("expect analytics level_complete").status, ScriptRunner::Status::Ok);
}

TEST_F(LoadingTest, RestartPlacesTheSameRoomFreshWithoutChangingProgress) {
    Request(1);
    // The restarted room has the same name, so only this reference proves that the old object was
    // replaced.
    eng::Ref<eng::GameObject> before = loader->CurrentLevelObject();
    OnLevelRestartRequestedEvent::Trigger();
    Settle();
    EXPECT_FALSE(before);
    ASSERT_NE(loader->CurrentLevelObject(), nullptr);
    EXPECT_EQ(loader->CurrentLevelObject()->Name(), "TestRoomB");
    EXPECT_EQ(pack->CurrentLevelIndex(), 1);
    EXPECT_EQ(Progress(), -1);
}

TEST_F(LoadingTest, SkipRecordsProgressAndLoadsTheNextRoom) {
    Request(0);
    // A skip counts as completing the room: index 0 stores progress 1 and reports level 001, then
    // index 1 is loaded.
    OnLevelSkipRequestedEvent::Trigger();
    Settle();
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(pack->CurrentLevelIndex(), 1);
    VR_EXPECT_OK(Play("expect analytics level_complete pack=Test level=001\nexpect room test:2"));
}

TEST_F(LoadingTest, SkipOnTheLastRoomStoresTheRoomCountAndReloadsTheLastRoom) {
    // With one room, skipping index 0 stores 1, the room count. There is no index 1, so the pack
    // stays at index 0 and that room is loaded again.
    auto single = std::make_shared<LevelsPack>("Single", "Pack.Classic",
                                               std::vector<std::string>{"rooms/test/room_b.json"});
    Request(0, single.get());
    OnLevelSkipRequestedEvent::Trigger();
    Settle();
    EXPECT_EQ(engine->GetStore().GetInt("Pack.Single.Progress"), 1);
    EXPECT_EQ(single->CurrentLevelIndex(), 0);
    ASSERT_NE(loader->CurrentLevelObject(), nullptr);
    EXPECT_EQ(loader->CurrentLevelObject()->Name(), "TestRoomB");
}

TEST_F(LoadingTest, LeavingGoesBackToTheMenu) {
    Request(0);
    // Drops the records of the first load, so the list holds only those of leaving.
    log->names.clear();
    OnLevelLeftEvent::Trigger();
    EXPECT_EQ(log->names, std::vector<std::string>{"started"});
    RunSeconds(0.9f);
    EXPECT_NE(loader->CurrentLevelObject(), nullptr) << "the room stays for the first second";
    // 0.9 s and 0.2 s make 1.1 s, just past the second for which the room is kept.
    RunSeconds(0.2f);
    EXPECT_EQ(loader->CurrentLevelObject(), nullptr);
    Settle();
    EXPECT_EQ(log->names, (std::vector<std::string>{"started", "unloaded", "completed"}));
    VR_EXPECT_OK(Play("expect menu"));
    EXPECT_EQ(loader->CurrentLevelsPack(), pack.get()) << "the last pack is kept in the menu";
}

TEST_F(LoadingTest, UnmetRequirementShowsOnlyTheErrorMessage) {
    auto locked = engine->GetResources().Load<LevelsPack>("packs/test_locked.json");
    ASSERT_TRUE(locked);
    OnLevelRequestedEvent::Trigger(locked.get(), 0, locked->GetLevelPathByIndex(0));
    // A fixed time instead of Settle, since no sequence should start. Two seconds are enough for a
    // wrongly started one to show up in the log.
    RunSeconds(2);
    EXPECT_EQ(log->names, std::vector<std::string>{"error"});
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find(pack->TranslatedName()), std::string::npos) << log->errors[0];
    EXPECT_NE(log->errors[0].find("2"), std::string::npos) << log->errors[0];
    EXPECT_EQ(loader->CurrentLevelObject(), nullptr);

    // Progress of 1 in the test pack meets the requirement, so the same request now runs in full.
    engine->GetStore().SetInt("Pack.Test.Progress", 1);
    log->names.clear();
    Request(0, locked.get());
    EXPECT_EQ(log->names, (std::vector<std::string>{"started", "loaded", "completed"}));
}

TEST_F(LoadingTest, ARoomThatCannotBeLoadedReturnsToTheMenuWithAMessage) {
    struct Case {
        const char* what;
        int index;
    };
    // Each case starts from a good room, so the failure also has to remove the room already
    // placed. The error comes after "completed", when the sequence has ended. For index 9 even the
    // path lookup is outside the pack and must cope with it.
    for (Case c :
         {Case{"missing template", 3}, Case{"broken template", 4}, Case{"index beyond the pack", 9}}) {
        SCOPED_TRACE(c.what);
        Request(0);
        log->names.clear();
        log->errors.clear();
        OnLevelRequestedEvent::Trigger(pack.get(), c.index, pack->GetLevelPathByIndex(c.index));
        Settle();
        EXPECT_EQ(log->names, (std::vector<std::string>{"started", "unloaded", "completed", "error"}));
        EXPECT_EQ(log->errors, std::vector<std::string>{Translated(LevelsController::LOAD_FAILED_KEY)});
        // An untranslated key would come back unchanged, so this proves that a real message exists
        // for it.
        EXPECT_NE(Translated(LevelsController::LOAD_FAILED_KEY), LevelsController::LOAD_FAILED_KEY);
        EXPECT_FALSE(loader->IsBusy());
        EXPECT_EQ(loader->CurrentLevelObject(), nullptr);
        EXPECT_EQ(Find("Broken"), nullptr) << "nothing of a broken room stays in the scene";
    }
    Request(1);
    ASSERT_NE(loader->CurrentLevelObject(), nullptr) << "the loader works after a failed load";
}

TEST_F(LoadingTest, RequestsDuringARunningSequenceAreIgnored) {
    // Sends each of the four requests the loader listens to, so that none can slip in while it is
    // busy.
    auto requestEverything = [this] {
        OnLevelRequestedEvent::Trigger(pack.get(), 1, pack->GetLevelPathByIndex(1));
        OnLevelLeftEvent::Trigger();
        OnLevelRestartRequestedEvent::Trigger();
        OnLevelSkipRequestedEvent::Trigger();
    };
    OnLevelRequestedEvent::Trigger(pack.get(), 0, pack->GetLevelPathByIndex(0));
    requestEverything(); // during the first wait
    ASSERT_TRUE(RunUntil([this] { return log->Count("loaded") > 0; }));
    requestEverything(); // during the wait after the room is placed
    Settle();
    EXPECT_EQ(log->Count("started"), 1u);
    EXPECT_EQ(log->Count("loaded"), 1u);
    ASSERT_NE(loader->CurrentLevelObject(), nullptr);
    EXPECT_EQ(loader->CurrentLevelObject()->Name(), "TestRoomA");
    EXPECT_EQ(Progress(), -1) << "an ignored skip records nothing";

    OnLevelLeftEvent::Trigger();
    // Half a second falls within the one-second wait before the room is removed.
    RunSeconds(0.5f);
    requestEverything(); // during the unload
    Settle();
    // One start from the first request and one from leaving; the ignored requests add none.
    EXPECT_EQ(log->Count("started"), 2u);
    EXPECT_EQ(loader->CurrentLevelObject(), nullptr);
}

TEST_F(LoadingTest, ThePlacedRoomsControllerBecomesTheCurrentLevel) {
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetCurrentLevel(), nullptr);
    Request(2);
    ASSERT_NE(loader->CurrentLevelObject(), nullptr);
    EXPECT_EQ(manager->GetCurrentLevel(), loader->CurrentLevelObject()->GetComponent<LevelController>());
    Request(0);
    // The manager must let go of the earlier room's controller, not just take a new one when there
    // is one.
    EXPECT_EQ(manager->GetCurrentLevel(), nullptr) << "a room without a controller leaves it empty";
}

TEST_F(LoadingTest, F5RestartsTheRoomFromItsFile) {
    Request(1);
    eng::Ref<eng::GameObject> before = loader->CurrentLevelObject();
    VR_EXPECT_OK(Play("key F5"));
    Settle();
    EXPECT_FALSE(before);
    ASSERT_NE(loader->CurrentLevelObject(), nullptr);
    EXPECT_EQ(loader->CurrentLevelObject()->Name(), "TestRoomB");
    // One load from the request and one from the key.
    EXPECT_EQ(log->Count("loaded"), 2u);
}

TEST_F(LoadingTest, CommandLineRoomStartsInThatRoom) {
    std::string error;
    EXPECT_TRUE(StartInRoom(*engine, "test_shell:2", error)) << error;
    VR_EXPECT_OK(Play("expect room test:2"));
    // The number after the colon counts from one, so "test_shell:2" is index 1 and "test_shell:4"
    // is index 3, whose template is missing. The others lack a number, lie outside the pack or
    // name an unknown pack.
    for (const char* bad : {"test_shell", "test_shell:0", "test_shell:99", "nopack:1", "test_shell:4"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(StartInRoom(*engine, bad, error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace vr
