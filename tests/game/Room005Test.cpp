#include "GameFixture.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room005/Level005Lock.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

namespace vr {
namespace {

const std::string kView = "/Main/SceneContainer/Rooms/Room005/View";
const std::string kLock = kView + "/Upper/Lock";

class Room005Test : public GameFixture {
protected:
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room005TestPack", "", std::vector<std::string>{"rooms/room005/room005.json"});

    void SetUp() override {
        GameFixture::SetUp();
        eng::LoadErrors errors;
        room = engine->Templates().Instantiate("rooms/room005/room005.json",
                                               &Find("/Main/SceneContainer/Rooms")->GetTransform(), errors);
        ASSERT_NE(room, nullptr) << errors.Joined();
        OnLevelLoadedEvent::Trigger(pack.get()); // the menu hides
        RunSeconds(1);                           // and its fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
    }

    InventoryController* Bar() const { return GameManager::Instance()->GetInventoryController(); }
    /// Puts an item of the room straight into the bar.
    void Give(const std::string& path) {
        auto* item = Find(kView + "/" + path)->GetComponent<Entity>();
        ASSERT_NE(item, nullptr) << path;
        item->Push(0);
        RunFrames(1);
    }
};

// The lock takes the sponge with spray and nothing else; a wrong item stays in the bar and the lock stays
// dirty.
TEST_F(Room005Test, OnlyTheSpongeWithSprayCleansTheLock) {
    Give("Upper/Spray");
    Give("Lower/Sponge");
    Give("SpongeWithSpray");
    auto* lock = Find(kLock)->GetComponent<Level005Lock>();
    struct Case {
        const char* item; // empty: nothing selected
        bool cleans;
    };
    const Case cases[] = {{"", false}, {"Spray", false}, {"Sponge", false}, {"SpongeWithSpray", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.item ? c.item : "no item");
        Bar()->Deselect();
        if (*c.item) VR_EXPECT_OK(Play(std::string("select ") + c.item));
        VR_EXPECT_OK(Tap(kLock));
        RunSeconds(0.3f);
        EXPECT_EQ(lock->done, c.cleans);
        EXPECT_EQ(Find(kLock + "/Foam")->ActiveSelf(), c.cleans);
        EXPECT_EQ(lock->GetComponent<eng::Collider2D>()->Enabled(), !c.cleans);
        if (*c.item) VR_EXPECT_OK(Play(std::string(c.cleans ? "expect no item " : "expect item ") + c.item));
        EXPECT_FALSE(level->IsOpening());
    }
    // The exit opens once the lock's animation has played out.
    RunSeconds(3);
    EXPECT_TRUE(level->isRoomOpened());
    VR_EXPECT_OK(Play("expect item Spray\nexpect item Sponge"));
}

} // namespace
} // namespace vr
