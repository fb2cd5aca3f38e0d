/*
 * Drives a room through its life: opening, locking its input, shaking, dragging a cover, showing
 * the closing text and leaving by the exit. Most tests build a small room from JSON and call its
 * components directly; the last three place room 1 with a three-room pack and act through taps.
 * FlowLog listens on the event bus and counts what is published, so it has to exist before the
 * calls a test wants counted. Slides and shakes take time, so the tests run the game forward
 * between a call and its check. The lock is a mask on the main camera's raycaster, which outlives
 * any single room.
 */
#include "GameFixture.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "game/help/Master.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/Elevator.h"
#include "game/shell/room/LastLevel.h"
#include "game/shell/room/LevelController.h"
#include "game/shell/room/RoomController.h"
#include "game/shell/room/SubmarineCover.h"

namespace vr {
namespace {

/// Counts the room-flow records published while it lives.
struct FlowLog {
    int completed = 0;
    int left = 0;
    // Index and template path of each requested room, in the order the requests came.
    std::vector<std::pair<int, std::string>> requests;

    // The handlers capture this and are registered under it, so a log has to stay where it was
    // built: a copy would receive nothing.
    FlowLog() {
        auto& bus = eng::Engine::Get().Bus();
        bus.Subscribe<OnLevelCompletedEvent>(this, [this](const OnLevelCompletedEvent&) { ++completed; });
        bus.Subscribe<OnLevelLeftEvent>(this, [this](const OnLevelLeftEvent&) { ++left; });
        bus.Subscribe<OnLevelRequestedEvent>(this, [this](const OnLevelRequestedEvent& e) {
            requests.emplace_back(e.Index(), e.TemplatePath());
        });
    }
    // Tests keep the log as a local, so its handlers must leave the bus before it goes, or the
    // next event would write into a dead object. The engine is asked for only if it still exists.
    ~FlowLog() {
        if (eng::Engine::Exists()) eng::Engine::Get().Bus().UnsubscribeAll(this);
    }
};

// A bare room: a controller with two door leaves, and a room controller for rooms that open by animation.
constexpr const char* kBareRoom = R"({
  "name": "BareRoom", "layer": "Level",
  "components": [{ "type": "LevelController", "doorLeft": "L", "doorRight": "R" }],
  "children": [
    { "name": "L", "position": [-0.5, 0] },
    { "name": "R", "position": [0.5, 0] },
    { "name": "Anim", "components": [{ "type": "RoomController", "levelController": "." }] },
    { "name": "Cover", "layer": "Level", "components": [{ "type": "SubmarineCover", "leftBounce": -1, "rightBounce": 1 }] },
    { "name": "Closing", "layer": "Level", "components": [{ "type": "LastLevel" }] }
  ]
})";

class RoomTest : public GameFixture {
protected:
    eng::Transform* Rooms() { return &Find("/Main/SceneContainer/Rooms")->GetTransform(); }

    // Hands the room back after one frame has run. EXPECT is used because the ASSERT macros of
    // GoogleTest need a function returning void; after a failed load the errors are reported and
    // the caller gets null.
    eng::GameObject* PlaceJson(const char* json) {
        eng::LoadErrors errors;
        eng::GameObject* room = engine->Templates().InstantiateJson(json, "bare.json", Rooms(), errors);
        EXPECT_NE(room, nullptr) << errors.Joined();
        RunFrames(1);
        return room;
    }

    /// Places room 1 as the loader does: under the rooms container, then the loaded record with its pack.
    eng::GameObject* PlaceRoom1(LevelsPack* pack) {
        eng::LoadErrors errors;
        eng::GameObject* room =
            engine->Templates().Instantiate("rooms/room001/room001.json", Rooms(), errors);
        EXPECT_NE(room, nullptr) << errors.Joined();
        // Passing a null pack places the room without publishing the loaded record.
        if (pack) OnLevelLoadedEvent::Trigger(pack);
        RunSeconds(1); // the menu's fade is over: nothing covers the room
        return room;
    }

    // The index counts from zero: 0 leaves rooms/b.json as the next room, 2 is the last room with
    // none after it. The loaded event is given only the raw pointer, so the test keeps the
    // returned pack alive for as long as the room runs.
    std::shared_ptr<LevelsPack> ThreeRooms(int current) {
        auto pack = std::make_shared<LevelsPack>(
            "RoomTestPack", "", std::vector<std::string>{"rooms/a.json", "rooms/b.json", "rooms/c.json"});
        pack->SetCurrentLevelIndex(current);
        return pack;
    }

    eng::Physics2DRaycaster* Caster() { return eng::Camera::Main()->GetComponent<eng::Physics2DRaycaster>(); }
};

// The exit opens once per visit, whichever of the two opening calls comes again and whenever.
TEST_F(RoomTest, OpeningActsOncePerVisit) {
    struct Case {
        const char* second;
        float after; // seconds after the first OpenRoom
    };
    // The room 1 tests take the opening as finished after 1.2 s, so the second call comes at once,
    // half a second in, and, at 1.5 s, after the end.
    const Case cases[] = {{"OpenRoom", 0.0f},
                          {"OpenRoom", 0.5f},
                          {"SetRoomOpened", 0.5f},
                          {"OpenRoom", 1.5f},
                          {"SetRoomOpened", 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.second) + " after " + std::to_string(c.after) + " s");
        // Every case gets a room of its own, because an opened room stays open; it is destroyed at
        // the end of the pass.
        eng::GameObject* room = PlaceJson(kBareRoom);
        auto* level = room->GetComponent<LevelController>();
        FlowLog log;
        level->OpenRoom();
        RunSeconds(c.after);
        // Sending the message by name lets one table cover both opening methods.
        room->SendMessage(c.second);
        RunSeconds(2);
        EXPECT_TRUE(level->roomOpened);
        EXPECT_EQ(log.completed, 1);
        // The leaves start at -0.5 and 0.5 and each slides one unit outwards, to -1.5 and 1.5. A
        // second slide added on top would show here as -2.5 and 2.5.
        EXPECT_NEAR(level->doorLeft->LocalPosition().x, -1.5f, 1e-4f);
        EXPECT_NEAR(level->doorRight->LocalPosition().x, 1.5f, 1e-4f);
        room->Destroy();
        RunFrames(1);
    }
}

TEST_F(RoomTest, RoomOpenedByItsAnimationCompletesOnce) {
    eng::GameObject* room = PlaceJson(kBareRoom);
    auto* level = room->GetComponent<LevelController>();
    auto* anim = room->GetTransform().Find("Anim")->GetGameObject().GetComponent<RoomController>();
    FlowLog log;
    anim->SetDoorsOpened();
    anim->SetDoorsOpened();
    // The doors already count as open, so this call must start nothing; the wait that follows is
    // long enough for a slide or a second completion to show.
    level->OpenRoom();
    RunSeconds(1.5f);
    EXPECT_TRUE(level->roomOpened);
    EXPECT_EQ(log.completed, 1);
    EXPECT_FLOAT_EQ(level->doorLeft->LocalPosition().x, -0.5f); // an opened room slides no doors
}

TEST_F(RoomTest, LockIsNotCounted) {
    eng::GameObject* room = PlaceJson(kBareRoom);
    auto* level = room->GetComponent<LevelController>();
    const uint32_t all = eng::Layers::Mask(eng::Layers::Default) | eng::Layers::Mask(eng::Layers::UI) |
                         eng::Layers::Mask(eng::Layers::Level) |
                         eng::Layers::Mask(eng::Layers::LevelColliders) |
                         eng::Layers::Mask(eng::Layers::Mirrors);
    // While locked, only Default and UI still receive pointer events; Level, LevelColliders and
    // Mirrors drop out. The masks are spelled out here so that the controller's own constants are
    // checked too.
    const uint32_t locked = eng::Layers::Mask(eng::Layers::Default) | eng::Layers::Mask(eng::Layers::UI);
    struct Case {
        const char* calls;
        uint32_t mask;
    };
    // L stands for Lock and U for Unlock. LLU must end unlocked: with a counter, two locks and one
    // unlock would leave the room locked. U alone shows that an unlock without a lock changes
    // nothing.
    const Case cases[] = {{"L", locked}, {"LL", locked},  {"LU", all},
                          {"LLU", all},  {"LUL", locked}, {"U", all}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        for (const char* p = c.calls; *p; ++p)
            *p == 'L' ? level->Lock() : level->Unlock();
        EXPECT_EQ(Caster()->eventMask, c.mask);
        // The caster keeps its mask between cases, so each one ends unlocked to give the next the
        // same start.
        level->Unlock();
    }
}

TEST_F(RoomTest, RoomLeftWhileLockedDoesNotLockTheNext) {
    eng::GameObject* room = PlaceJson(kBareRoom);
    room->GetComponent<LevelController>()->Lock();
    room->Destroy();
    RunFrames(1);
    // The mask sits on the camera and not on the room, so a room destroyed while locked has to
    // give it back, or the next room would not react to taps.
    EXPECT_NE(Caster()->eventMask & eng::Layers::Mask(eng::Layers::Level), 0u);
    // A room placed while the caster is still locked starts unlocked too.
    Caster()->eventMask = LevelController::LOCKED_MASK;
    PlaceJson(kBareRoom);
    RunFrames(1);
    EXPECT_EQ(Caster()->eventMask, LevelController::UNLOCKED_MASK);
}

TEST_F(RoomTest, ShakeEndsWhereTheRoomWas) {
    eng::GameObject* room = PlaceJson(kBareRoom);
    eng::Vec3 start = room->GetTransform().LocalPosition();
    room->GetComponent<LevelController>()->Shake(0.5f, 0.4f);
    RunSeconds(0.2f);
    eng::Vec3 mid = room->GetTransform().LocalPosition();
    // Both axes are added up, since a shake can pass through zero on one of them at the moment of
    // the check.
    EXPECT_GT(std::abs(mid.x - start.x) + std::abs(mid.y - start.y), 1e-3f);
    RunSeconds(0.5f);
    eng::Vec3 end = room->GetTransform().LocalPosition();
    EXPECT_NEAR(end.x, start.x, 1e-4f);
    EXPECT_NEAR(end.y, start.y, 1e-4f);
}

// A second scene shake completes the first at once and waits for its own delay.
TEST_F(RoomTest, SceneShakeRestartsAfterItsDelay) {
    eng::Transform& container = Find("/Main/SceneContainer")->GetTransform();
    eng::Vec3 rest = container.LocalPosition();
    Publish(ShakeSceneEvent(0));
    RunSeconds(0.3f);
    // Makes sure the first shake is still running, so that the second one really interrupts it.
    EXPECT_TRUE(eng::tw::IsTweening(&container));
    Publish(ShakeSceneEvent(0.5f));
    // No frame runs between publishing and this check, so the container must be back at rest
    // within the call itself. A new shake begun from a displaced position could otherwise leave
    // the scene off its place.
    EXPECT_NEAR(container.LocalPosition().x, rest.x, 1e-4f);
    EXPECT_NEAR(container.LocalPosition().y, rest.y, 1e-4f);
    // The second shake has a delay of 0.5 s: 0.4 s after it was published the container still
    // rests, and at 0.7 s it is moving.
    RunSeconds(0.4f);
    EXPECT_NEAR(container.LocalPosition().x, rest.x, 1e-4f);
    EXPECT_NEAR(container.LocalPosition().y, rest.y, 1e-4f);
    RunSeconds(0.3f);
    eng::Vec3 shaken = container.LocalPosition();
    EXPECT_GT(std::abs(shaken.x - rest.x) + std::abs(shaken.y - rest.y), 1e-3f);
    RunSeconds(1.5f);
    EXPECT_NEAR(container.LocalPosition().x, rest.x, 1e-4f);
}

TEST_F(RoomTest, CoverStaysInsideItsBounds) {
    eng::GameObject* room = PlaceJson(kBareRoom);
    auto* cover = room->GetTransform().Find("Cover")->GetGameObject().GetComponent<SubmarineCover>();
    eng::Camera* cam = eng::Camera::Main();
    // The drag methods take screen points, while the bounds and the expected values are world x,
    // so each finger position is converted first.
    auto screenAt = [cam](float x) { return cam->WorldToScreenPoint({x, 0, 0}); };
    // The finger takes hold at x 0, where the cover lies, so from here on finger and cover should
    // share the same x.
    cover->BeginDragAt(screenAt(0));
    struct Step {
        float finger, expected;
    };
    // The bounds are -1 and 1. A move to 1.5 is refused as a whole: the cover stays at 0.9 and is
    // not pushed up to 1, and a finger at 1.0 does not move it either. At -0.4 it is under the
    // finger again, so refused moves leave no offset behind.
    const Step steps[] = {{0.5f, 0.5f}, {0.9f, 0.9f},   {1.5f, 0.9f},
                          {1.0f, 0.9f}, {-0.4f, -0.4f}, {-1.2f, -0.4f}};
    for (const Step& s : steps) {
        cover->DragTo(screenAt(s.finger));
        EXPECT_NEAR(cover->GetTransform().Position().x, s.expected, 1e-3f) << "finger at " << s.finger;
    }
}

TEST_F(RoomTest, ClosingTextOnlyInAnOpenRoom) {
    eng::GameObject* room = PlaceJson(kBareRoom);
    auto* level = room->GetComponent<LevelController>();
    // PlaceJson publishes no loaded record, so the current level is set by hand.
    GameManager::Instance()->currentLevel = level;
    auto* closing = room->GetTransform().Find("Closing")->GetGameObject().GetComponent<LastLevel>();
    Master* master = Master::Instance();
    ASSERT_NE(master, nullptr);
    // The guide is hidden first, so that finding it active later can only come from the closing
    // text.
    master->GetGameObject().SetActive(false);
    closing->ShowClosingText();
    EXPECT_FALSE(master->GetGameObject().ActiveSelf());
    level->SetRoomOpened();
    closing->ShowClosingText();
    EXPECT_TRUE(master->GetGameObject().ActiveSelf());
}

// Room 1 through taps: the exit ignores taps until the button opened the room, then leads on once.
TEST_F(RoomTest, Room1ExitWaitsForTheButton) {
    auto pack = ThreeRooms(0);
    eng::GameObject* room = PlaceRoom1(pack.get());
    auto* level = room->GetComponent<LevelController>();
    FlowLog log;
    const std::string exit = "/Main/SceneContainer/Rooms/Room001/Exit";
    const std::string button = "/Main/SceneContainer/Rooms/Room001/Button";
    // The tap itself succeeds, but a closed room neither requests the next one nor reports being
    // left.
    VR_EXPECT_OK(Tap(exit));
    RunSeconds(0.5f);
    EXPECT_TRUE(log.requests.empty());
    EXPECT_EQ(log.left, 0);
    EXPECT_FALSE(Find(button + "/Light")->ActiveSelf());

    VR_EXPECT_OK(Tap(button));
    VR_EXPECT_OK(Tap(exit)); // during the slide
    VR_EXPECT_OK(Tap(button));
    EXPECT_TRUE(Find(button + "/Light")->ActiveSelf());
    RunSeconds(1.2f);
    EXPECT_TRUE(level->roomOpened);
    EXPECT_EQ(log.completed, 1);
    // The exit tap made during the slide is not remembered: opening the room does not lead on by
    // itself.
    EXPECT_TRUE(log.requests.empty());
    EXPECT_NEAR(level->doorLeft->LocalPosition().x, -1.5f, 1e-4f);

    VR_EXPECT_OK(Tap(exit));
    VR_EXPECT_OK(Tap(exit));
    // An ASSERT, because the next line reads the first entry. Two taps on the open exit must make
    // just one request.
    ASSERT_EQ(log.requests.size(), 1u);
    // From index 0 the exit asks for index 1, the second path of the pack.
    EXPECT_EQ(log.requests[0], std::make_pair(1, std::string("rooms/b.json")));
    EXPECT_EQ(log.left, 0);
}

TEST_F(RoomTest, LockedRoomIgnoresTheButton) {
    auto pack = ThreeRooms(0);
    eng::GameObject* room = PlaceRoom1(pack.get());
    auto* level = room->GetComponent<LevelController>();
    level->Lock();
    // The tap is expected to report success even while the room is locked, so only roomOpened
    // tells whether the button took it. The second half shows that 1.2 s is enough to open, which
    // gives the earlier false its meaning.
    VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room001/Button"));
    RunSeconds(1.2f);
    EXPECT_FALSE(level->roomOpened);
    level->Unlock();
    VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room001/Button"));
    RunSeconds(1.2f);
    EXPECT_TRUE(level->roomOpened);
}

TEST_F(RoomTest, ExitOfThePacksLastRoomLeaves) {
    auto pack = ThreeRooms(2);
    eng::GameObject* room = PlaceRoom1(pack.get());
    FlowLog log;
    // Opens the room without going through the button, so there is no slide to wait for before the
    // exit is tapped.
    room->GetComponent<LevelController>()->SetRoomOpened();
    RunFrames(1);
    VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room001/Exit"));
    // Index 2 is the last of three rooms, so the exit publishes that the level was left and
    // requests nothing.
    EXPECT_EQ(log.left, 1);
    EXPECT_TRUE(log.requests.empty());
}

} // namespace
} // namespace vr
