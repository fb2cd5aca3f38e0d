#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room005/Level005Help.h"
#include "game/rooms/room005/Level005Lock.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room005_test {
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
        room = PlaceRoomTemplate("rooms/room005/room005.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get()); // the menu hides
        RunSeconds(1);                           // and its fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
    }

    Level005Help* Guide() const {
        return Find("/Main/SceneContainer/Rooms/Room005/Help")->GetComponent<Level005Help>();
    }
    std::string Step() const { return Guide()->helpController->CurrentStateName(); }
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

// The guide knows the hatch is open only once the mat has been let go off it, and again covered when the mat
// is slid back over it.
TEST_F(Room005Test, GuideFollowsTheMat) {
    VR_EXPECT_OK(Play("pick " + kView + "/Upper/Spray"));
    struct Drag {
        float by;
        bool opened;
        const char* step;
    };
    const Drag drags[] = {{0.4f, false, "OpenTheHole"},
                          {1.2f, true, "GoUnderwater"},
                          {-1.4f, false, "OpenTheHole"},
                          {1.6f, true, "GoUnderwater"}};
    for (const Drag& d : drags) {
        SCOPED_TRACE("mat dragged by " + std::to_string(d.by));
        VR_EXPECT_OK(Play("drag " + kView + "/Upper/Cover by " + std::to_string(d.by) + " 0\nwait 0.2"));
        EXPECT_EQ(Guide()->GetValue("HatchOpened"), d.opened);
        EXPECT_EQ(Step(), d.step);
    }
}

// Either hatch tells the guide where the player is: down through the deck, up through the airlock.
// Diving before the spray was picked sends the guide to the sponge, then back in for the spray.
TEST_F(Room005Test, GuideFollowsTheHatchesInAnyOrder) {
    VR_EXPECT_OK(Play("drag " + kView + "/Upper/Cover by 1.6 0"));
    struct Move {
        const char* script;
        bool inside;
        const char* step;
    };
    const Move moves[] = {{"tap /Upper/Hatch", false, "PickupSponge"},
                          {"pick /Lower/Sponge", false, "GoInside"},
                          {"tap /Lower/HatchUp", true, "PickupSpray"},
                          {"pick /Upper/Spray", true, "SelectSpray"},
                          {"tap /Upper/Hatch", false, "SelectSpray"}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.script);
        std::string line = m.script;
        line.insert(line.find(' ') + 1, kView);
        VR_EXPECT_OK(Play(line + "\nwait 1.5"));
        EXPECT_EQ(Guide()->GetValue("Inside"), m.inside);
        EXPECT_EQ(Step(), m.step);
    }
}

// Only the level on screen takes touches: under the hull, a drag just below the top bar misses the mat on
// the deck above, which would otherwise slide back over the hatch.
TEST_F(Room005Test, UnderwaterTheDeckTakesNoTouches) {
    VR_EXPECT_OK(Play("drag " + kView + "/Upper/Cover by 1.6 0\ntap " + kView + "/Upper/Hatch\nwait 1.5"));
    ASSERT_FLOAT_EQ(Find(kView)->GetTransform().LocalPosition().y, 6);
    const eng::Vec3 cover = Find(kView + "/Upper/Cover")->GetTransform().Position();
    VR_EXPECT_OK(Play("drag 1.6,3.8 by -1.6 0\nwait 1"));
    EXPECT_EQ(Find(kView + "/Upper/Cover")->GetTransform().Position(), cover);
    // Back up, the deck takes touches again.
    VR_EXPECT_OK(Play("tap " + kView + "/Lower/HatchUp\nwait 1.5\npick " + kView + "/Upper/Spray"));
}

} // namespace
} // namespace vr::room005_test
