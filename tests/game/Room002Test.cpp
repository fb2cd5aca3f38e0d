#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room002/Level002Carpet.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room002_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room002";

// A second item for the wrong-item cases: a coin on the floor, clear of the carpet.
constexpr const char* kCoin = R"({ "name": "Coin", "layer": "Level", "position": [0, -1.2],
  "components": [
    { "type": "SpriteRenderer", "picture": "pictures/kit/items/coin.svg", "sortingLayer": "Items" },
    { "type": "BoxCollider2D", "size": [0.8, 0.8] },
    { "type": "Entity" } ] })";

class Room002Test : public GameFixture {
protected:
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    Level002Carpet* carpet = nullptr;
    eng::Ref<Entity> key;
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room002TestPack", "", std::vector<std::string>{"rooms/room002/room002.json", "rooms/b.json"});

    void SetUp() override {
        GameFixture::SetUp();
        room = PlaceRoomTemplate("rooms/room002/room002.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1); // the menu's fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
        carpet = Find(kRoom + "/Carpet")->GetComponent<Level002Carpet>();
        key = Find(kRoom + "/Key")->GetComponent<Entity>();
    }

    bool KeyTappable() { return key->GetComponent<eng::Collider2D>()->Enabled(); }
    std::string RoomState() { return room->GetComponent<eng::Animator>()->CurrentStateName(0); }
    eng::Vec2 ScreenAt(float x) { return eng::Camera::Main()->WorldToScreenPoint({x, -2.75f, 0}); }
    void UncoverTheKey() { VR_EXPECT_OK(Play("drag " + kRoom + "/Carpet by -2 0 over 0.5")); }
};

// The carpet follows the finger up to its limits and stops at a limit the finger runs past; every drag event
// that leaves it within 0.5 of the left limit uncovers the key.
TEST_F(Room002Test, CarpetStaysInsideItsLimitsAndUncoversNearTheLeftOne) {
    int reached = 0;
    carpet->OnLeftBounceReached().AddListener([&] { ++reached; });
    ASSERT_FLOAT_EQ(carpet->leftBounce, -1.5f);
    ASSERT_FLOAT_EQ(carpet->rightBounce, 1.0f);
    const float start = carpet->GetTransform().Position().x;
    carpet->BeginDragAt(ScreenAt(start));
    struct Step {
        float finger;   // world x of the finger, which went down at the carpet's start
        float expected; // where the carpet is afterwards
        bool uncovers;
    };
    const Step steps[] = {
        {0.9f, 0.9f, false},  {1.0f, 1.0f, false},  {1.6f, 1.0f, false},  {-0.7f, -0.7f, false},
        {-1.1f, -1.1f, true}, {-1.5f, -1.5f, true}, {-1.9f, -1.5f, true}, {-4.0f, -1.5f, true},
        {-1.3f, -1.3f, true}, {0.2f, 0.2f, false},
    };
    EXPECT_FALSE(KeyTappable());
    for (const Step& s : steps) {
        SCOPED_TRACE("finger at " + std::to_string(s.finger));
        int before = reached;
        carpet->DragTo(ScreenAt(s.finger));
        RunFrames(1);
        EXPECT_NEAR(carpet->GetTransform().Position().x, s.expected, 1e-3f);
        EXPECT_EQ(reached - before, s.uncovers ? 1 : 0);
    }
    EXPECT_TRUE(KeyTappable());
}

// A quick flick moves the carpet as far as the finger went, however long its steps: one step of 200 px,
// two of 120, or one far past the left limit, which leaves the carpet at the limit with the key uncovered.
TEST_F(Room002Test, AFlickMovesTheCarpetAsFarAsTheFingerWent) {
    const float pixelsPerUnit = ScreenAt(1).x - ScreenAt(0).x;
    for (const std::vector<float>& jumps : {std::vector<float>{-200}, {-120, -120}, {-600}}) {
        carpet->GetTransform().SetPosition({0.7f, -2.75f, 0});
        VR_EXPECT_OK(Play("press " + kRoom + "/Carpet"));
        eng::Vec2 finger = engine->GetInput().PointerPosition();
        float moved = 0;
        for (float dx : jumps) {
            finger.x += dx;
            moved += dx;
            engine->GetInput().InjectPointerMove(finger);
            RunFrames(1);
        }
        VR_EXPECT_OK(Play("release"));
        const float want = std::max(carpet->leftBounce, 0.7f + moved / pixelsPerUnit);
        EXPECT_NEAR(carpet->GetTransform().Position().x, want, 0.02f) << "first jump " << jumps[0];
    }
    EXPECT_TRUE(KeyTappable());
}

// Before the carpet has been moved aside, and again once it lies back over the key, a tap on the key meets
// the carpet; uncovered, the key goes into the bar.
TEST_F(Room002Test, KeyIsPickedOnlyWhenUncovered) {
    VR_EXPECT_OK(Tap(kRoom + "/Key"));
    RunSeconds(0.5f);
    EXPECT_FALSE(key->IsPicked());

    UncoverTheKey();
    VR_EXPECT_OK(Play("drag " + kRoom + "/Carpet by 1.9 0 over 0.5"));
    ASSERT_TRUE(KeyTappable());
    VR_EXPECT_OK(Tap(kRoom + "/Key"));
    RunSeconds(0.5f);
    EXPECT_FALSE(key->IsPicked());

    UncoverTheKey();
    VR_EXPECT_OK(Play("pick " + kRoom + "/Key"));
    EXPECT_TRUE(Bar().Contains(key.Get()));
}

// The padlock takes the selected key and nothing else: no selection, the key left unselected, another item.
TEST_F(Room002Test, PadlockTakesOnlyTheSelectedKey) {
    eng::LoadErrors errors;
    ASSERT_NE(engine->Templates().InstantiateJson(kCoin, "coin.json", &room->GetTransform(), errors), nullptr)
        << errors.Joined();
    RunFrames(1);
    int completed = 0;
    eng::Engine::Get().Bus().Subscribe<OnLevelCompletedEvent>(
        this, [&](const OnLevelCompletedEvent&) { ++completed; });
    const std::string lock = kRoom + "/Lock";
    VR_EXPECT_OK(Tap(lock));
    UncoverTheKey();
    VR_EXPECT_OK(Play("pick " + kRoom + "/Key\npick " + kRoom + "/Coin"));
    VR_EXPECT_OK(Tap(lock));
    VR_EXPECT_OK(Play("use Coin on " + lock));
    RunSeconds(1);
    EXPECT_EQ(RoomState(), "Locked");
    EXPECT_TRUE(Bar().Contains(key.Get()));
    EXPECT_TRUE(Find(lock)->ActiveSelf());

    VR_EXPECT_OK(Play("use Key on " + lock));
    EXPECT_EQ(RoomState(), "RemovingLock");
    EXPECT_FALSE(key);
    EXPECT_FALSE(level->roomOpened);
    RunSeconds(2.5f);
    EXPECT_FALSE(Find(lock)->ActiveSelf());
    EXPECT_TRUE(level->roomOpened);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(level->doorLeft->LocalPosition().x, -1.5f, 1e-4f);
    EXPECT_NEAR(level->doorRight->LocalPosition().x, 1.5f, 1e-4f);
    eng::Engine::Get().Bus().UnsubscribeAll(this);
}

} // namespace
} // namespace vr::room002_test
