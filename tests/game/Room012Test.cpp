#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room012/Level012Door.h"
#include "game/rooms/room012/Level012Jugful.h"
#include "game/rooms/room012/Level012Key.h"
#include "game/rooms/room012/Level12BrokenJugful.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room012_test {
namespace {

/// The path of an object of the room.
std::string At(const std::string& rest) {
    return "/Main/SceneContainer/Rooms/Room012/" + rest;
}

/// Room 12 placed as the loader places it; the jug is moved by the drag calls the pointer route makes.
class Room012Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room012TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level012Jugful* jug = nullptr;
    LevelController* level = nullptr;
    int shakes = 0;
    int completions = 0;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        PlaceRoom();
        engine->Bus().Subscribe<ShakeSceneEvent>(this, [this](const ShakeSceneEvent&) { ++shakes; });
        engine->Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completions; });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    void PlaceRoom() {
        room = PlaceRoomTemplate("rooms/room012/room012.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        jug = Find(At("Jug"))->GetComponent<Level012Jugful>();
        level = room->GetComponent<LevelController>();
    }
    void Replace() {
        room->Destroy();
        RunFrames(1);
        PlaceRoom();
    }

    eng::GameObject* Object(const std::string& path) {
        return &room->GetTransform().Find(path)->GetGameObject();
    }
    /// Where the jug is in the room (the scene container shakes as it breaks, the room's own places do not).
    eng::Vec3 JugAt() { return jug->GetTransform().LocalPosition(); }
    /// Pulls the jug by `delta` from where it is and lets go.
    void Pull(eng::Vec3 delta) {
        const eng::Vec3 from = jug->GetTransform().Position();
        jug->BeginDragAt(from);
        jug->DragTo(from + delta);
        jug->EndDrag();
    }
    void Smash() {
        Pull({0, -3, 0});
        RunSeconds(0.6f);
    }

    void Take(const std::string& path) {
        Find(At(path))->GetComponent<Entity>()->Push(0);
        RunFrames(1);
    }
};

void ExpectAt(eng::Vec3 actual, eng::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Let go more than 2.8 from its place the jug falls to the floor in half a second and breaks, showing the
// key; nearer, it springs back onto the shelf in the same time.
TEST_F(Room012Test, FallsOnlyWhenLetGoMoreThanTheDropDistanceAway) {
    struct Case {
        float pulled;
        bool falls;
    };
    for (const Case c : {Case{2.7f, false}, Case{2.9f, true}, Case{1, false}, Case{3.5f, true}}) {
        SCOPED_TRACE("let go " + std::to_string(c.pulled) + " below the shelf");
        const eng::Vec3 shelf = JugAt();
        Pull({0, -c.pulled, 0});
        RunSeconds(0.25f);
        EXPECT_LT(JugAt().y, shelf.y - 0.1f); // a move, not a jump
        RunSeconds(0.3f);
        if (c.falls) {
            EXPECT_FALSE(Object("Jug")->ActiveSelf());
            ExpectAt(JugAt(), {shelf.x, Level012Jugful::DROP_Y, Level012Jugful::DROP_Z});
            EXPECT_FALSE(jug->GetComponent<eng::Collider2D>()->Enabled());
            EXPECT_TRUE(Object("BrokenJugful")->ActiveSelf());
            EXPECT_TRUE(Object("Key")->ActiveSelf());
            EXPECT_FALSE(Object("JugShadow")->ActiveSelf());
            EXPECT_EQ(shakes, 1);
        } else {
            ExpectAt(JugAt(), shelf);
            EXPECT_TRUE(Object("Jug")->ActiveSelf());
            EXPECT_TRUE(jug->GetComponent<eng::Collider2D>()->Enabled());
            EXPECT_FALSE(Object("BrokenJugful")->ActiveSelf());
            EXPECT_FALSE(Object("Key")->ActiveSelf());
            EXPECT_EQ(shakes, 0);
        }
        RunSeconds(1.2f); // the shake is over
        Replace();
        shakes = 0;
    }
}

// The jug only follows the finger up and down: a move past either limit leaves it at its last accepted
// height, and sideways finger movement never moves it. Its shadow shrinks by an eighth per unit it is pulled
// away.
TEST_F(Room012Test, FollowsTheFingerUpAndDownWithinTheLimits) {
    const eng::Vec3 shelf = JugAt();
    const eng::Vec3 hand = jug->GetTransform().Position() + eng::Vec3(0.1f, -0.2f, 0);
    struct Step {
        eng::Vec3 finger; // from where the finger went down
        float heldY;      // where the jug is, from the shelf
    };
    const Step steps[] = {
        {{0, 0.2f, 0}, 0.2f},      {{0, 0.6f, 0}, 0.2f}, // above topBounce: stays
        {{1.5f, 0, 0}, 0},         {{-2, -1, 0}, -1},    // sideways: only the height follows
        {{0, -2, 0}, -2},          {{0, -4.5f, 0}, -2},  // below downBounce: stays
        {{0.7f, -3.5f, 0}, -3.5f},
    };
    jug->BeginDragAt(hand);
    for (const Step& s : steps) {
        SCOPED_TRACE("finger moved by " + std::to_string(s.finger.x) + ", " + std::to_string(s.finger.y));
        jug->DragTo(hand + s.finger);
        ExpectAt(JugAt(), shelf + eng::Vec3(0, s.heldY, 0));
        RunFrames(1);
        const float shadow = Object("JugShadow")->GetTransform().LocalScale().x;
        EXPECT_NEAR(shadow, 1 - 0.125f * std::abs(s.heldY), 1e-4f);
    }
}

// Caught again while it springs back, the jug stays in the hand; once it is falling, drags do nothing.
TEST_F(Room012Test, CaughtWhileSpringingBackAndNotWhileFalling) {
    const eng::Vec3 shelf = JugAt();
    Pull({0, -2, 0});
    RunSeconds(0.2f);
    const eng::Vec3 caught = JugAt();
    ASSERT_LT(caught.y, shelf.y - 0.1f);
    jug->BeginDragAt(jug->GetTransform().Position());
    RunSeconds(0.5f);
    ExpectAt(JugAt(), caught);
    jug->DragTo(jug->GetTransform().Position() + eng::Vec3(0, -2.5f, 0));
    jug->EndDrag();
    RunSeconds(0.2f);
    const eng::Vec3 falling = jug->GetTransform().Position();
    jug->BeginDragAt(falling);
    jug->DragTo(falling + eng::Vec3(0, 1, 0));
    jug->EndDrag();
    RunSeconds(0.4f);
    ExpectAt(JugAt(), {shelf.x, Level012Jugful::DROP_Y, Level012Jugful::DROP_Z});
    EXPECT_TRUE(Object("BrokenJugful")->ActiveSelf());
    EXPECT_EQ(shakes, 1);
}

// The shards keep the fingers off the key until the mop has swept them away; nothing but the mop sweeps them.
TEST_F(Room012Test, OnlyTheMopClearsTheShardsOffTheKey) {
    Smash();
    auto* shards = Object("BrokenJugful")->GetComponent<Level12BrokenJugful>();
    VR_EXPECT_OK(Tap(At("Cupboard/Door")));
    RunSeconds(0.5f);
    Take("Cupboard/Mop");
    struct Step {
        const char* selected;
        bool cleaned;
    };
    for (const Step s : {Step{"", false}, Step{"Mop", true}}) {
        SCOPED_TRACE(std::string("selected: ") + s.selected);
        Select(s.selected);
        VR_EXPECT_OK(Tap(At("Key")));
        RunSeconds(0.2f);
        EXPECT_FALSE(InBar("Key")); // the tap lands on the shards
        EXPECT_EQ(shards->IsCleaned(), s.cleaned);
        EXPECT_EQ(InBar("Mop"), !s.cleaned);
    }
    EXPECT_EQ(Object("MopSweep")->GetComponent<eng::Animator>()->CurrentStateName(), "Sweeping");
    RunSeconds(1.9f);
    EXPECT_FALSE(shards->GetComponent<eng::Collider2D>()->Enabled());
    VR_EXPECT_OK(Play("pick " + At("Key")));
    EXPECT_TRUE(InBar("Key"));
}

// Only the key unlocks the switch; the exit opens at the end of the key's turn, and once only.
TEST_F(Room012Test, TheKeyTurnedInTheSwitchOpensTheExitOnce) {
    Smash();
    Object("BrokenJugful")->GetComponent<eng::Collider2D>()->SetEnabled(false);
    VR_EXPECT_OK(Tap(At("Cupboard/Door")));
    RunSeconds(0.5f);
    Take("Cupboard/Mop");
    Take("Key");
    auto* lock = Object("KeySwitch")->GetComponent<Level012Door>();
    auto* animator = Object("KeySwitch")->GetComponent<eng::Animator>();
    for (const char* wrong : {"", "Mop"}) {
        SCOPED_TRACE(std::string("selected: ") + wrong);
        Select(wrong);
        VR_EXPECT_OK(Tap(At("KeySwitch")));
        RunSeconds(1.5f);
        EXPECT_FALSE(lock->IsUnlocked());
        EXPECT_EQ(animator->CurrentStateName(), "Locked");
        EXPECT_FALSE(level->IsOpening());
    }
    Select("Key");
    VR_EXPECT_OK(Tap(At("KeySwitch")));
    EXPECT_FALSE(InBar("Key"));
    EXPECT_TRUE(InBar("Mop"));
    RunSeconds(0.9f);
    EXPECT_FALSE(level->IsOpening()); // the key is still turning
    RunSeconds(2);
    EXPECT_TRUE(level->isRoomOpened());
    Object("KeySwitch")->GetComponent<Level012Key>()->OnDoorUnlocked();
    RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace vr::room012_test
