#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room016/Level016Froze.h"
#include "game/rooms/room016/Level016OvenDoor.h"
#include "game/rooms/room016/Level016OvenRegion.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room016_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room016";
const std::string kWoodIce = kRoom + "/Frost/WoodIce";
const std::string kMatchesIce = kRoom + "/Frost/MatchesIce";
const std::string kInside = kRoom + "/Stove/Inside";

/// Room 16 placed as the loader places it.
class Room016Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room016TestPack", "", std::vector<std::string>{"rooms/room016/room016.json"});
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    Level016OvenRegion* stove = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        room = PlaceRoomTemplate("rooms/room016/room016.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get()); // the menu hides
        RunSeconds(1);                           // and its fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
        stove = Find(kInside)->GetComponent<Level016OvenRegion>();
    }

    Level016Froze* Ice(const std::string& path) { return Find(path)->GetComponent<Level016Froze>(); }
    float Alpha(const std::string& path) {
        return Find(path)->GetComponent<eng::SpriteRenderer>()->GetColor().a;
    }
    bool InBar(const std::string& name) {
        for (auto& c : GameManager::Instance()->GetInventoryController()->cells)
            if (c->GetEntity() && c->GetEntity()->GetGameObject().Name() == name) return true;
        return false;
    }
    /// How many sources of the sound player are sounding this clip now.
    int Sounding(const std::shared_ptr<eng::AudioClip>& clip) {
        int n = 0;
        for (auto& s : AudioManager::Instance()->Sources())
            if (s && s->IsPlaying() && s->Clip() == clip) ++n;
        return n;
    }
    bool Lit() { return stove->fire->ActiveSelf(); }

    /// Places a fresh room 16 in place of the one on screen.
    void PlaceRoom() {
        room->Destroy();
        RunFrames(1);
        room = PlaceRoomTemplate("rooms/room016/room016.json");
        ASSERT_NE(room, nullptr);
        RunFrames(1);
        level = room->GetComponent<LevelController>();
        stove = Find(kInside)->GetComponent<Level016OvenRegion>();
    }

    /// Thaws both blocks, takes the logs and the matches and opens the stove, all by touch.
    void GetReady() {
        VR_EXPECT_OK(Play("hold " + kWoodIce + " 2.1\nhold " + kMatchesIce + " 1.6\nwait 1.1\npick " + kRoom +
                          "/Log01\npick " + kRoom + "/Log02\npick " + kRoom + "/Matches\ntap " + kRoom +
                          "/Stove/Door\nwait 1.1"));
        ASSERT_TRUE(InBar("Log01") && InBar("Log02") && InBar("Matches"));
        ASSERT_FALSE(Find(kRoom + "/Stove/Door")->ActiveSelf());
    }
};

// Holding for half the thaw time, letting go and holding for the other half thaws the ice: the presses add
// up. Until then the ice keeps the logs out of reach; once thawed it is clear, lets taps through and hears no
// more presses.
TEST_F(Room016Test, SplitHoldsAddUpToTheThaw) {
    Level016Froze* ice = Ice(kWoodIce);
    ASSERT_FLOAT_EQ(ice->unfreezeTime, 2);
    VR_EXPECT_OK(Play("hold " + kWoodIce + " 1\nwait 2"));
    EXPECT_NEAR(ice->timer, 1, 0.05f);
    EXPECT_FALSE(ice->IsThawed());
    EXPECT_FALSE(ice->touched);
    VR_EXPECT_OK(Play("tap " + kRoom + "/Log01\nwait 0.5"));
    EXPECT_FALSE(InBar("Log01")) << "a log was taken through the ice";
    EXPECT_FLOAT_EQ(Alpha(kWoodIce), 1);

    VR_EXPECT_OK(Play("hold " + kWoodIce + " 0.9"));
    EXPECT_FALSE(ice->IsThawed());
    VR_EXPECT_OK(Play("hold " + kWoodIce + " 0.2"));
    EXPECT_TRUE(ice->IsThawed());
    EXPECT_FALSE(ice->Enabled());
    EXPECT_FALSE(Find(kWoodIce)->GetComponent<eng::Collider2D>()->Enabled());
    RunSeconds(Level016Froze::THAW_FADE_SECONDS + 0.1f);
    EXPECT_FLOAT_EQ(Alpha(kWoodIce), Level016Froze::THAWED_ALPHA);
    EXPECT_EQ(Sounding(ice->breathingSound), 1);

    // The thawed ice lets the logs be taken; more holding on it changes nothing, and the sigh of the thaw
    // is not heard again.
    VR_EXPECT_OK(Play("pick " + kRoom + "/Log01\npick " + kRoom + "/Log02\nwait 2"));
    const float timer = ice->timer;
    VR_EXPECT_OK(Play("hold " + kWoodIce + " 1"));
    EXPECT_FLOAT_EQ(ice->timer, timer);
    EXPECT_EQ(Sounding(ice->breathingSound), 0);
    // The other block has its own time and is still frozen.
    EXPECT_FALSE(Ice(kMatchesIce)->IsThawed());
    VR_EXPECT_OK(Play("tap " + kRoom + "/Matches\nwait 0.5"));
    EXPECT_FALSE(InBar("Matches"));
}

// The thaw comes once the holds reach the thaw time, not before, however the time is cut.
TEST_F(Room016Test, ThawsWhenTheHoldsReachTheThawTime) {
    struct Case {
        std::vector<float> holds;
        bool thawed;
    };
    const Case cases[] = {{{1.5f}, true},
                          {{1.49f}, false},
                          {{0.5f, 0.5f, 0.49f}, false},
                          {{0.5f, 0.5f, 0.5f}, true},
                          {{0.1f, 3}, true}};
    for (const Case& c : cases) {
        PlaceRoom();
        Level016Froze* ice = Ice(kMatchesIce);
        ASSERT_FLOAT_EQ(ice->unfreezeTime, 1.5f);
        std::string what;
        for (float h : c.holds) {
            what += std::to_string(h) + " ";
            ice->Warm(h);
        }
        SCOPED_TRACE("held " + what);
        EXPECT_EQ(ice->IsThawed(), c.thawed);
        EXPECT_EQ(Find(kMatchesIce)->GetComponent<eng::Collider2D>()->Enabled(), !c.thawed);
    }
}

// The stove takes the logs in either order; the matches do nothing until both lie in it, and stay in the
// bar.
TEST_F(Room016Test, MatchesLightOnlyBothLogs) {
    GetReady();
    const std::string use = "use Matches on " + kInside + "\nwait 0.5";
    VR_EXPECT_OK(Play(use));
    EXPECT_TRUE(InBar("Matches"));
    EXPECT_FALSE(Lit());
    VR_EXPECT_OK(Play("use Log02 on " + kInside + "\nwait 0.5"));
    EXPECT_FALSE(InBar("Log02"));
    EXPECT_TRUE(stove->firewood02Placed);
    EXPECT_FALSE(stove->firewood01Placed);
    EXPECT_TRUE(stove->firewoodView02->IsInState("Placed"));
    VR_EXPECT_OK(Play(use));
    EXPECT_TRUE(InBar("Matches"));
    EXPECT_FALSE(Lit());
    VR_EXPECT_OK(Play("use Log01 on " + kInside + "\nwait 0.5"));
    EXPECT_TRUE(stove->firewoodView01->IsInState("Placed"));
    VR_EXPECT_OK(Play("use Matches on " + kInside));
    EXPECT_FALSE(InBar("Matches"));
    EXPECT_TRUE(Lit());
    EXPECT_TRUE(stove->IsLit());
}

// Items do nothing where they do not belong: the matches do not thaw the ice, and a log used on the shut
// stove door only opens the door (its inside is out of reach until the door is gone).
TEST_F(Room016Test, WrongItemsDoNothing) {
    VR_EXPECT_OK(Play("hold " + kMatchesIce + " 1.6\nwait 1.1\npick " + kRoom + "/Matches"));
    VR_EXPECT_OK(Play("use Matches on " + kWoodIce + "\nwait 0.5"));
    EXPECT_TRUE(InBar("Matches"));
    EXPECT_FALSE(Ice(kWoodIce)->IsThawed());
    VR_EXPECT_OK(Play("hold " + kWoodIce + " 2.1\nwait 1.1\npick " + kRoom + "/Log01"));
    VR_EXPECT_OK(Play("use Log01 on " + kRoom + "/Stove/Door\nwait 0.2"));
    EXPECT_TRUE(InBar("Log01")) << "the shut door took the log";
    EXPECT_FALSE(stove->firewood01Placed);
    EXPECT_TRUE(Find(kRoom + "/Stove/DoorOpen")->ActiveSelf());
    VR_EXPECT_OK(Play("wait 1\nuse Log01 on " + kRoom + "/Exit\nwait 0.5"));
    EXPECT_TRUE(InBar("Log01"));
    EXPECT_TRUE(InBar("Matches"));
    EXPECT_FALSE(level->IsOpening());
}

// The room opens 4 s after the match: the frost and the ice on the exit wait 3 s, then melt over 1 s, and
// the exit opens as the ice is gone. It opens and completes once.
TEST_F(Room016Test, OpensFourSecondsAfterTheMatch) {
    GetReady();
    VR_EXPECT_OK(Play("use Log01 on " + kInside + "\nwait 0.5\nuse Log02 on " + kInside +
                      "\nwait 0.5\nuse Matches on " + kInside));
    ASSERT_TRUE(Lit());
    const double lit = engine->GetClock().Time();
    int completions = 0;
    engine->Bus().Subscribe<OnLevelCompletedEvent>(this,
                                                   [&](const OnLevelCompletedEvent&) { ++completions; });
    RunSeconds(2.9f);
    EXPECT_FLOAT_EQ(Alpha(kRoom + "/ExitIce"), 1);
    EXPECT_FLOAT_EQ(Alpha(kRoom + "/Frost/Icicles"), 1);
    RunSeconds(0.6f);
    EXPECT_GT(Alpha(kRoom + "/ExitIce"), 0);
    EXPECT_LT(Alpha(kRoom + "/ExitIce"), 1);
    EXPECT_FALSE(level->IsOpening());
    ASSERT_TRUE(RunUntil([&] { return level->IsOpening(); }, 2));
    EXPECT_NEAR(engine->GetClock().Time() - lit, 4.0, 3 / 60.0);
    EXPECT_FLOAT_EQ(Alpha(kRoom + "/ExitIce"), 0);
    EXPECT_FLOAT_EQ(Alpha(kRoom + "/Frost/Icicles"), 0);
    EXPECT_FLOAT_EQ(Alpha(kWoodIce), 0);
    RunSeconds(1.5f);
    EXPECT_TRUE(level->isRoomOpened());
    // A late call of the melt's completion neither opens nor completes the room again.
    stove->OnAnimationComplete();
    RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);
    engine->Bus().UnsubscribeAll(this);
}

} // namespace
} // namespace vr::room016_test
