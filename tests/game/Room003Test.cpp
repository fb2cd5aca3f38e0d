#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/help/HelpBehaviour.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room003_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room003";

// Another item for the wrong-item case: a coin on the floor.
constexpr const char* kCoin = R"({ "name": "Coin", "layer": "Level", "position": [0, -3.2],
  "components": [
    { "type": "SpriteRenderer", "picture": "pictures/kit/items/coin.svg", "sortingLayer": "Items" },
    { "type": "BoxCollider2D", "size": [0.8, 0.8] },
    { "type": "Entity" } ] })";

class Room003Test : public GameFixture {
protected:
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    eng::Ref<Entity> scrap;
    int completed = 0;
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room003TestPack", "", std::vector<std::string>{"rooms/room003/room003.json", "rooms/b.json"});

    void SetUp() override {
        GameFixture::SetUp();
        eng::Engine::Get().Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completed; });
        PlaceRoom();
    }
    void TearDown() override {
        eng::Engine::Get().Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    /// Places a fresh room 3, with an empty bar, in place of the one on screen.
    void PlaceRoom() {
        if (room) {
            room->Destroy();
            Bar().Cleanup();
            RunFrames(1);
        }
        room = PlaceRoomTemplate("rooms/room003/room003.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1); // the menu's fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
        scrap = Find(kRoom + "/Past/Scrap")->GetComponent<Entity>();
        completed = 0;
    }

    eng::Animator& Anim() { return *room->GetComponent<eng::Animator>(); }
    eng::GameObject* Door(const std::string& name) { return Find(kRoom + "/Exit/" + name); }
    bool DoorTappable(const std::string& name) {
        return Door(name)->GetComponent<eng::Collider2D>()->Enabled();
    }
    /// Taps the clock and waits until the new time has settled.
    void SwitchTime() {
        VR_EXPECT_OK(Tap(kRoom + "/Clock"));
        RunSeconds(1);
    }
    /// Fetches the crowbar from the past and comes back to the future with it selected.
    void FetchTheScrap() {
        SwitchTime();
        VR_EXPECT_OK(Play("pick " + kRoom + "/Past/Scrap"));
        SwitchTime();
        VR_EXPECT_OK(Play("select Scrap"));
    }
};

// The crowbar opens both halves, one after the other in either order, and stays selected in the bar.
TEST_F(Room003Test, BothHalvesOpenInEitherOrderWithTheSameScrap) {
    const std::pair<const char*, const char*> orders[] = {{"DoorLeft", "DoorRight"},
                                                          {"DoorRight", "DoorLeft"}};
    for (auto [first, second] : orders) {
        SCOPED_TRACE(std::string(first) + " first");
        PlaceRoom();
        FetchTheScrap();
        VR_EXPECT_OK(Tap(kRoom + "/Exit/" + first));
        EXPECT_FALSE(DoorTappable(first));
        RunSeconds(1.5f);
        EXPECT_FALSE(Door(first)->ActiveSelf());
        EXPECT_TRUE(Door(second)->ActiveSelf());
        EXPECT_FALSE(level->roomOpened);
        ASSERT_TRUE(scrap);
        EXPECT_EQ(Bar().SelectedEntity(), scrap.Get());

        VR_EXPECT_OK(Tap(kRoom + "/Exit/" + second));
        RunSeconds(1.5f);
        EXPECT_FALSE(Door(second)->ActiveSelf());
        EXPECT_TRUE(level->roomOpened);
        EXPECT_EQ(completed, 1);
        ASSERT_TRUE(scrap);
        EXPECT_EQ(Bar().SelectedEntity(), scrap.Get());
        EXPECT_TRUE(Find(kRoom + "/Exit")->GetComponent<eng::Collider2D>()->Enabled());
    }
}

// The doors take nothing but the crowbar, and in the past the bars keep the crowbar off them.
TEST_F(Room003Test, DoorsIgnoreOtherItemsAndTheBarredPast) {
    eng::LoadErrors errors;
    ASSERT_NE(engine->Templates().InstantiateJson(kCoin, "coin.json", &room->GetTransform(), errors), nullptr)
        << errors.Joined();
    RunFrames(1);
    VR_EXPECT_OK(Tap(kRoom + "/Exit/DoorLeft"));
    VR_EXPECT_OK(Play("pick " + kRoom + "/Coin\nuse Coin on " + kRoom + "/Exit/DoorRight"));
    SwitchTime();
    VR_EXPECT_OK(Play("pick " + kRoom + "/Past/Scrap\nuse Scrap on " + kRoom + "/Exit/DoorLeft"));
    VR_EXPECT_OK(Tap(kRoom + "/Exit/DoorRight"));
    RunSeconds(1.5f);
    for (const char* door : {"DoorLeft", "DoorRight"}) {
        SCOPED_TRACE(door);
        EXPECT_TRUE(Door(door)->ActiveSelf());
        EXPECT_TRUE(DoorTappable(door));
    }
    EXPECT_EQ(Anim().CurrentStateName(1), "Closed");
    EXPECT_EQ(Anim().CurrentStateName(2), "Closed");
    EXPECT_FALSE(level->IsOpening());
}

// While the room changes time nothing in it takes a tap, the clock included; afterwards it takes them again.
TEST_F(Room003Test, RoomIsLockedWhileTheTimeChanges) {
    VR_EXPECT_OK(Tap(kRoom + "/Clock"));
    RunSeconds(0.5f); // the past shows; the change has not ended yet
    VR_EXPECT_OK(Tap(kRoom + "/Clock"));
    VR_EXPECT_OK(Tap(kRoom + "/Past/Scrap"));
    RunSeconds(1);
    EXPECT_EQ(Anim().CurrentStateName(0), "GoPast");
    EXPECT_FALSE(scrap->IsPicked());
    EXPECT_TRUE(Find(kRoom + "/Past")->ActiveSelf());
    EXPECT_FALSE(Find(kRoom + "/Future")->ActiveSelf());

    SwitchTime();
    EXPECT_EQ(Anim().CurrentStateName(0), "GoFuture");
    EXPECT_FALSE(Find(kRoom + "/Past")->ActiveSelf());
    EXPECT_TRUE(Find(kRoom + "/Future")->ActiveSelf());
}

// The guide follows the player: the clock whenever the room is in the wrong time for the next step, the cell
// whenever the crowbar is unselected, and whichever half is still shut.
TEST_F(Room003Test, GuideFollowsTheTimeTheCrowbarAndTheDoors) {
    auto* guide = Find(kRoom + "/Help")->GetComponent<HelpBehaviour>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->CurrentState(), "TapOnClock");
    const std::string cell = "/Main/Canvas/InventoryScreen/BottomBar/Cells/Cell1";
    struct Step {
        std::string play;
        const char* state;
        bool inPast;
    };
    const Step steps[] = {
        {"wait 0.1", "TapOnClock", false},
        {"tap " + kRoom + "/Clock\nwait 1", "PickTheScrap", true},
        {"tap " + kRoom + "/Clock\nwait 1", "TapOnClock", false},
        {"tap " + kRoom + "/Clock\nwait 1", "PickTheScrap", true},
        {"pick " + kRoom + "/Past/Scrap", "SelectTheScrap", true},
        {"select Scrap\nwait 0.1", "TapOnClock", true},
        {"tap " + kRoom + "/Clock\nwait 1", "TapOnLeftSide", false},
        {"tap " + cell + "\nwait 0.1", "SelectTheScrap", false},
        {"select Scrap\nwait 0.1", "TapOnLeftSide", false},
        {"tap " + kRoom + "/Exit/DoorRight\nwait 1.5", "TapOnLeftSide", false},
        {"tap " + kRoom + "/Exit/DoorLeft\nwait 1.5", "TapOnElevator", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.play);
        VR_EXPECT_OK(Play(s.play));
        EXPECT_EQ(guide->helpController->CurrentStateName(0), s.state);
        EXPECT_EQ(guide->GetValue("InPast"), s.inPast);
    }
    EXPECT_TRUE(level->roomOpened);
}

} // namespace
} // namespace vr::room003_test
