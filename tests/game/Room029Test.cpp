#include "GameFixture.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room029/Level029Chest.h"
#include "game/rooms/room029/Level029Lever.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"
#include "game/shell/room/MagicHole.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room029_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room029";
const std::string kChest = kRoom + "/View/Top/ChestDrop/Chest";

/// Room 29 placed as the loader places it, counting the completions it publishes.
class Room029Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room029TestPack", "", std::vector<std::string>{"rooms/room029/room029.json", "rooms/b.json"});
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    Level029Chest* chest = nullptr;
    MagicHole* hole = nullptr;
    int completed = 0;

    void SetUp() override {
        GameFixture::SetUp();
        room = PlaceRoomTemplate("rooms/room029/room029.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1); // the menu's fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
        chest = Find(kChest)->GetComponent<Level029Chest>();
        hole = Find(kRoom + "/View/Top/Trapdoor")->GetComponent<MagicHole>();
        engine->Bus().Subscribe<OnLevelCompletedEvent>(this,
                                                       [this](const OnLevelCompletedEvent&) { ++completed; });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    float ChestY() { return Find(kChest)->GetTransform().LocalPosition().y; }
    float ViewY() { return Find(kRoom + "/View")->GetTransform().LocalPosition().y; }
    /// Picks the weight up and sets it on the chest through the real input path.
    void PlaceWeight(int n) {
        const std::string name = "Weight" + std::to_string(n);
        VR_EXPECT_OK(Play("pick " + kRoom + "/View/Top/" + name));
        VR_EXPECT_OK(Play("use " + name + " on " + kChest));
    }
};

// The weights go on in any order; three leave the trapdoor whole and shut, the fourth breaks it a second
// later: the chest falls to the cellar, the broken trapdoor shows and leads down.
TEST_F(Room029Test, TheChestFallsOnlyAfterTheFourthWeight) {
    const float startY = ChestY();
    VR_EXPECT_OK(Tap(kChest)); // nothing selected
    for (int n : {3, 1, 4}) {
        SCOPED_TRACE(n);
        PlaceWeight(n);
        RunSeconds(1.5f);
        EXPECT_FALSE(chest->timerOn);
        EXPECT_FALSE(chest->IsBroken());
        EXPECT_FALSE(hole->Enabled());
        EXPECT_FLOAT_EQ(ChestY(), startY);
    }
    EXPECT_EQ(chest->weightsPlaced, 3);
    // The trapdoor under the loaded chest is no way down yet.
    VR_EXPECT_OK(Tap("1.3,-2.2"));
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(ViewY(), 0);

    PlaceWeight(2);
    EXPECT_EQ(chest->weightsPlaced, 4);
    EXPECT_TRUE(chest->timerOn);
    RunSeconds(0.8f);
    EXPECT_FALSE(chest->IsBroken());
    RunSeconds(0.4f);
    EXPECT_TRUE(chest->IsBroken());
    EXPECT_TRUE(hole->Enabled());
    EXPECT_TRUE(Find(kRoom + "/View/Top/Crash")->ActiveSelf());
    auto* door = Find(kRoom + "/View/Top/Trapdoor")->GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(door->GetPicture(), chest->doorBrokenDrawable);
    RunSeconds(1.2f);
    EXPECT_NEAR(ChestY(), Level029Chest::FALL_Y, 1e-4f);
    EXPECT_FALSE(chest->timerOn);

    VR_EXPECT_OK(Tap(kRoom + "/View/Top/Trapdoor"));
    RunSeconds(1.2f);
    EXPECT_NEAR(ViewY(), 6, 1e-4f);
}

// The lever opens the exit once: a second pull (its collider is off) and its animation's event coming again
// neither slide the doors again nor complete the room twice.
TEST_F(Room029Test, TheLeverOpensTheExitOnce) {
    auto* lever = Find(kRoom + "/View/Cellar/Lever")->GetComponent<Level029Lever>();
    lever->Pull();
    RunSeconds(2.5f);
    EXPECT_EQ(completed, 1);
    auto* doorLeft = &Find(kRoom + "/View/Cellar/Exit/DoorLeft")->GetTransform();
    const float leftX = doorLeft->LocalPosition().x;
    lever->Pull();
    lever->OpenRoom();
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(doorLeft->LocalPosition().x, leftX);
}

} // namespace
} // namespace vr::room029_test
