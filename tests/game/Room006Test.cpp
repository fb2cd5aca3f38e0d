#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room006/Level006Canon.h"
#include "game/rooms/room006/Level006Help.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <optional>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room006_test {
namespace {

/// The path of an object of the room.
std::string At(const char* rest) {
    std::string path = "/Main/SceneContainer/Rooms/Room006/";
    path.append(rest);
    return path;
}

/// Room 6 placed as the loader places it, with the ball and the matches ready to go into the bar.
class Room006Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room006TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level006Canon* canon = nullptr;
    std::vector<float> shakes;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room006/room006.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        canon = Find(At("Cannon"))->GetComponent<Level006Canon>();
        engine->Bus().Subscribe<ShakeSceneEvent>(
            this, [this](const ShakeSceneEvent& e) { shakes.push_back(e.Delay()); });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    float CannonX() { return canon->GetTransform().Position().x; }
    Entity* Item(const char* name) { return Find(At(name))->GetComponent<Entity>(); }
    /// Puts both items into the bar at once (the ball first).
    void TakeItems() {
        Item("CannonBall")->Push(0);
        Item("Matches")->Push(0);
        RunFrames(1);
    }
    void RollIntoPlace() {
        engine->GetInput().InjectKey("Left", true);
        RunSeconds(1);
        engine->GetInput().InjectKey("Left", false);
        RunSeconds(0.6f);
    }
    void TapCannon() { VR_EXPECT_OK(Tap(At("Cannon"))); }
};

// Only a tilt past the threshold or the left arrow rolls the cannon, at its speed, towards the exit.
TEST_F(Room006Test, RollsLeftOnlyWhenTiltedOrWithTheLeftArrow) {
    struct Case {
        const char* what;
        std::optional<eng::Vec3> tilt;
        bool key;
        bool moves;
    };
    const Case cases[] = {{"nothing", std::nullopt, false, false},
                          {"upright", eng::Vec3{0, -1, 0}, false, false},
                          {"tilted -0.8", eng::Vec3{-0.8f, -0.6f, 0}, false, false},
                          {"tilted right", eng::Vec3{0.9f, -0.4f, 0}, false, false},
                          {"tilted -0.81", eng::Vec3{-0.81f, -0.58f, 0}, false, true},
                          {"left arrow", std::nullopt, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float start = CannonX();
        engine->GetInput().SetAccelerationOverride(c.tilt);
        if (c.key) engine->GetInput().InjectKey("Left", true);
        RunSeconds(0.2f);
        engine->GetInput().SetAccelerationOverride(std::nullopt);
        if (c.key) engine->GetInput().InjectKey("Left", false);
        RunFrames(1);
        float moved = start - CannonX();
        if (c.moves)
            EXPECT_NEAR(moved, canon->dragSpeed * 0.2f, 0.06f);
        else
            EXPECT_FLOAT_EQ(moved, 0);
        EXPECT_FALSE(canon->locked);
    }
}

// Once within 0.15 of its stop the cannon locks for good and turns to face the exit.
TEST_F(Room006Test, StopsForGoodNearItsStopAndTurnsToTheExit) {
    RollIntoPlace();
    ASSERT_TRUE(canon->locked);
    EXPECT_EQ(canon->state, Level006Canon::State::ROTATED);
    float placed = CannonX();
    EXPECT_LE(placed - canon->leftBounce, Level006Canon::LOCK_DISTANCE + 1e-4f);
    EXPECT_GE(placed, canon->leftBounce);
    EXPECT_NEAR(canon->canonRight->GetColor().a, 0, 1e-4f);
    EXPECT_NEAR(canon->canonCenter->GetColor().a, 1, 1e-4f);
    engine->GetInput().SetAccelerationOverride(eng::Vec3{-1, 0, 0});
    engine->GetInput().InjectKey("Left", true);
    RunSeconds(1);
    engine->GetInput().InjectKey("Left", false);
    engine->GetInput().SetAccelerationOverride(std::nullopt);
    EXPECT_FLOAT_EQ(CannonX(), placed);
}

// A long frame does not carry the cannon past its stop.
TEST_F(Room006Test, ALongFrameStopsAtTheStop) {
    canon->dragSpeed = 200;
    engine->GetInput().InjectKey("Left", true);
    RunFrames(3);
    engine->GetInput().InjectKey("Left", false);
    EXPECT_TRUE(canon->locked);
    EXPECT_NEAR(CannonX(), canon->leftBounce, 1e-4f);
}

// Taps go nowhere until the cannon is in place, and then only the ball, then the matches, work.
TEST_F(Room006Test, TakesTheBallThenTheMatches) {
    TakeItems();
    struct Step {
        const char* what;
        bool roll; // roll the cannon into place before this tap
        const char* selected;
        Level006Canon::State after;
        bool ballLeft, matchesLeft;
    };
    const Step steps[] = {
        {"ball before the cannon is in place", false, "CannonBall", Level006Canon::State::UNDEFINED, true,
         true},
        {"matches before the ball", true, "Matches", Level006Canon::State::ROTATED, true, true},
        {"nothing selected", false, "", Level006Canon::State::ROTATED, true, true},
        {"the ball", false, "CannonBall", Level006Canon::State::READY, false, true},
        {"nothing selected once loaded", false, "", Level006Canon::State::READY, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.roll) RollIntoPlace();
        Select(s.selected);
        TapCannon();
        RunFrames(1);
        EXPECT_EQ(canon->state, s.after);
        EXPECT_EQ(InBar("CannonBall"), s.ballLeft);
        EXPECT_EQ(InBar("Matches"), s.matchesLeft);
        EXPECT_TRUE(shakes.empty());
        EXPECT_EQ(canon->GetComponent<eng::Animator>()->CurrentStateName(), "Loaded");
    }
}

// The matches light the fuse: the scene shakes 1.6 s later as the shot breaks the exit, and then it opens.
TEST_F(Room006Test, TheShotBreaksTheExitAndOpensIt) {
    TakeItems();
    RollIntoPlace();
    Select("CannonBall");
    TapCannon();
    Select("Matches");
    TapCannon();
    EXPECT_FALSE(InBar("Matches"));
    EXPECT_EQ(canon->state, Level006Canon::State::READY);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shakes[0], 1.6f);
    auto* explosion = Find(At("Explosion"));
    auto* level = room->GetComponent<LevelController>();
    auto doorPicture = [&](const char* leaf) {
        return Find(At((std::string("Exit/") + leaf).c_str()))
            ->GetComponent<eng::SpriteRenderer>()
            ->GetPicture();
    };
    RunSeconds(1.4f);
    EXPECT_FALSE(explosion->ActiveSelf());
    EXPECT_NE(doorPicture("DoorLeft"), canon->doorLeftDrawable);
    RunSeconds(0.4f);
    EXPECT_TRUE(explosion->ActiveSelf());
    EXPECT_EQ(explosion->GetComponent<eng::Animator>()->CurrentStateName(), "Blowup");
    EXPECT_EQ(doorPicture("DoorLeft"), canon->doorLeftDrawable);
    EXPECT_EQ(doorPicture("DoorRight"), canon->doorRightDrawable);
    EXPECT_FALSE(level->IsOpening());
    RunSeconds(1.2f);
    EXPECT_TRUE(level->IsOpening());
    RunSeconds(1.2f);
    EXPECT_TRUE(level->isRoomOpened());
    EXPECT_EQ(shakes.size(), 1u);
}

// The guide takes the steps in whatever order the player does them and taps the cell an item actually went
// to.
TEST_F(Room006Test, TheGuideFollowsThePlayersOrder) {
    auto* guide = Find(At("Help"))->GetComponent<Level006Help>();
    auto state = [guide] { return guide->helpController->CurrentStateName(); };
    VR_EXPECT_OK(Play("pick /Main/SceneContainer/Rooms/Room006/CannonBall"));
    RunSeconds(0.5f);
    EXPECT_EQ(state(), "DragCanon");
    RollIntoPlace();
    EXPECT_EQ(state(), "PickupMathes");
    VR_EXPECT_OK(Play("pick /Main/SceneContainer/Rooms/Room006/Matches"));
    RunSeconds(0.5f);
    EXPECT_EQ(state(), "SelectBall");
    VR_EXPECT_OK(Play("expect hand at /Main/Canvas/InventoryScreen/BottomBar/Cells/Cell1"));
    // Selecting the matches instead keeps the step, and the ball's cell is still the one to tap.
    VR_EXPECT_OK(
        Play("select Matches\nwait 0.5\nexpect hand at /Main/Canvas/InventoryScreen/BottomBar/Cells/Cell1"));
    EXPECT_EQ(state(), "SelectBall");
    VR_EXPECT_OK(Play("select CannonBall"));
    RunFrames(2);
    EXPECT_EQ(state(), "TapCanon");
    VR_EXPECT_OK(Play("tap /Main/SceneContainer/Rooms/Room006/Cannon\nwait 0.5"));
    EXPECT_EQ(state(), "SelectMathes");
    VR_EXPECT_OK(Play("expect hand at /Main/Canvas/InventoryScreen/BottomBar/Cells/Cell2"));
}

} // namespace
} // namespace vr::room006_test
