#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room028/Level028Matches.h"
#include "game/rooms/room028/Level028Table.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room028_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room028";
const std::string kTable = kRoom + "/Table";

/// Room 28 placed as the loader places it, with its three items in the bar.
class Room028Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room028TestPack", "", std::vector<std::string>{"rooms/room028/room028.json"});
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    Level028Table* table = nullptr;
    Level028Matches* matches = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        room = PlaceRoomTemplate("rooms/room028/room028.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get()); // the menu hides
        RunSeconds(1);                           // and its fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
        table = Find(kTable)->GetComponent<Level028Table>();
        matches = Find(kTable + "/Match")->GetComponent<Level028Matches>();
        VR_EXPECT_OK(
            Play("pick " + kRoom + "/Bucket\npick " + kRoom + "/Garbage\npick " + kRoom + "/Matches"));
        ASSERT_TRUE(InBar("Bucket") && InBar("Garbage") && InBar("Matches"));
    }

    bool InBar(const std::string& name) {
        for (auto& c : GameManager::Instance()->GetInventoryController()->cells)
            if (c->GetEntity() && c->GetEntity()->GetGameObject().Name() == name) return true;
        return false;
    }
    void Use(const std::string& item) { VR_EXPECT_OK(Play("use " + item + " on " + kTable + "\nwait 0.5")); }
    bool Lit() { return matches->fire->ActiveSelf(); }
};

// The table takes the bucket, the paper and the match strictly in that order; an item out of turn stays in
// the bar and changes nothing.
TEST_F(Room028Test, ItemsOutOfTurnStayInTheBar) {
    Use("Matches");
    Use("Garbage");
    EXPECT_TRUE(InBar("Matches") && InBar("Garbage"));
    EXPECT_FALSE(table->bucketPlaced || table->garbagePlaced);
    EXPECT_FALSE(table->garbageAnimator->IsInState("Placed"));

    Use("Bucket");
    EXPECT_FALSE(InBar("Bucket"));
    EXPECT_TRUE(table->bucketPlaced);
    EXPECT_TRUE(table->bucketAnimator->IsInState("Placed"));
    // The bucket alone does not burn.
    Use("Matches");
    RunSeconds(1);
    EXPECT_TRUE(InBar("Matches"));
    EXPECT_FALSE(table->IsLit());
    EXPECT_FALSE(Lit());

    Use("Garbage");
    EXPECT_TRUE(table->garbagePlaced);
    EXPECT_TRUE(table->garbageAnimator->IsInState("Placed"));
    Use("Matches");
    EXPECT_FALSE(InBar("Matches"));
    EXPECT_TRUE(table->IsLit());
    EXPECT_TRUE(Lit());
    EXPECT_TRUE(matches->timeActive);
}

// The fire burns 3 s before the alarm: the lamp lights, the table rolls to x -2.2 and the exit opens, once.
// A replayed match or more taps on the burning table change nothing.
TEST_F(Room028Test, AlarmRollsTheTableAsideAndOpensOnce) {
    int completions = 0;
    engine->Bus().Subscribe<OnLevelCompletedEvent>(this,
                                                   [&](const OnLevelCompletedEvent&) { ++completions; });
    Use("Bucket");
    Use("Garbage");
    VR_EXPECT_OK(Play("use Matches on " + kTable));
    ASSERT_TRUE(RunUntil([&] { return Lit(); }, 2));
    const float x = Find(kTable)->GetTransform().LocalPosition().x;
    RunSeconds(2.8f);
    EXPECT_FALSE(matches->warning->ActiveSelf());
    EXPECT_FLOAT_EQ(Find(kTable)->GetTransform().LocalPosition().x, x);
    // The match's event arriving again does not restart the burn.
    matches->OnUsed();
    EXPECT_GT(matches->timer, 2.5f);
    ASSERT_TRUE(RunUntil([&] { return matches->warning->ActiveSelf(); }, 0.5f));
    EXPECT_FALSE(matches->timeActive);
    EXPECT_FALSE(level->IsOpening());
    ASSERT_TRUE(RunUntil([&] { return level->IsOpening(); }, 1.5f));
    EXPECT_FLOAT_EQ(Find(kTable)->GetTransform().LocalPosition().x, Level028Matches::TABLE_X);
    RunSeconds(1.5f);
    EXPECT_TRUE(level->isRoomOpened());

    matches->OnUsed();
    matches->Tick(5);
    table->Use();
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(Find(kTable)->GetTransform().LocalPosition().x, Level028Matches::TABLE_X);
    engine->Bus().UnsubscribeAll(this);
}

} // namespace
} // namespace vr::room028_test
