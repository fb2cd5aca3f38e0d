#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/input/TouchGroup.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room007/Level007Barrel.h"
#include "game/rooms/room007/Level007Help.h"
#include "game/rooms/room007/Level007LeverHolder.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"
#include "game/shell/room/MagicHole.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room007_test {
namespace {

/// The path of an object of the room.
std::string At(const char* rest) {
    std::string path = "/Main/SceneContainer/Rooms/Room007/View/";
    path.append(rest);
    return path;
}

/// Room 7 placed as the loader places it.
class Room007Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room007TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level007Barrel* barrel = nullptr;
    Level007LeverHolder* holder = nullptr;
    std::vector<float> shakes;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room007/room007.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        barrel = Find(At("Cellar/Barrel"))->GetComponent<Level007Barrel>();
        holder = Find(At("Cellar/LeverHolder"))->GetComponent<Level007LeverHolder>();
        engine->Bus().Subscribe<ShakeSceneEvent>(
            this, [this](const ShakeSceneEvent& e) { shakes.push_back(e.Delay()); });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    void Take(const char* path) {
        Find(At(path))->GetComponent<Entity>()->Push(0);
        RunFrames(1);
    }
    /// Shows the cellar at once, touches and all.
    void Downstairs() {
        Find(At(""))->GetTransform().SetLocalPosition({0, 6, 0});
        Find(At("Top/Hatch"))->GetComponent<MagicHole>()->LetTouchesReach(false);
    }
    std::string HolderState() { return holder->GetComponent<eng::Animator>()->CurrentStateName(); }
};

// Only the hammer breaks the barrel; the lever drops out on the blow, as the scene shakes a second after the
// tap.
TEST_F(Room007Test, OnlyTheHammerBreaksTheBarrel) {
    Downstairs();
    Take("Top/Hammer");
    eng::GameObject* lever = Find(At("Cellar/Barrel/Lever"));
    auto* sprite = barrel->GetComponent<eng::SpriteRenderer>();
    // The hammer only in the bar, not selected.
    VR_EXPECT_OK(Tap(At("Cellar/Barrel")));
    RunSeconds(1.5f);
    EXPECT_FALSE(lever->ActiveSelf());
    EXPECT_TRUE(InBar("Hammer"));
    EXPECT_TRUE(shakes.empty());
    EXPECT_EQ(barrel->GetComponent<eng::Animator>()->CurrentStateName(), "Whole");
    Select("Hammer");
    VR_EXPECT_OK(Tap(At("Cellar/Barrel")));
    EXPECT_FALSE(InBar("Hammer"));
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shakes[0], 1.0f);
    RunSeconds(0.9f);
    EXPECT_FALSE(lever->ActiveSelf());
    EXPECT_NE(sprite->GetPicture(), barrel->brokenSprite);
    RunSeconds(0.2f);
    EXPECT_TRUE(lever->ActiveSelf());
    EXPECT_EQ(sprite->GetPicture(), barrel->brokenSprite);
}

// The tap that sets the lever in does not pull it, nor does a tap while it drops in; the next one does.
TEST_F(Room007Test, PlacingTheLeverDoesNotPullIt) {
    Downstairs();
    Take("Top/Hammer");
    barrel->ChangeView();
    Take("Cellar/Barrel/Lever");
    auto* collider = holder->GetComponent<eng::Collider2D>();
    auto* level = room->GetComponent<LevelController>();
    struct Step {
        const char* what;
        const char* selected;
        float wait; // seconds after the tap
        const char* state;
        bool placed, leverInBar, colliderOn;
    };
    const Step steps[] = {
        {"nothing selected", "", 1, "Empty", false, true, true},
        {"the hammer", "Hammer", 1, "Empty", false, true, true},
        {"the lever", "Lever", 0.1f, "Placing", false, false, true},
        {"a tap while it drops in", "", 0.1f, "Placing", false, false, true},
        {"in place", nullptr, 0.6f, "Placed", true, false, true},
        {"the pull", "", 0.1f, "Pulling", true, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.selected) {
            Select(s.selected);
            VR_EXPECT_OK(Tap(At("Cellar/LeverHolder")));
        }
        RunSeconds(s.wait);
        EXPECT_EQ(HolderState(), s.state);
        EXPECT_EQ(holder->leverPlaced, s.placed);
        EXPECT_EQ(InBar("Lever"), s.leverInBar);
        EXPECT_EQ(collider->Enabled(), s.colliderOn);
        EXPECT_FALSE(level->isRoomOpened());
    }
    EXPECT_TRUE(InBar("Hammer"));
    RunSeconds(2.2f);
    EXPECT_EQ(HolderState(), "Pulled");
    EXPECT_TRUE(level->isRoomOpened());
}

// The guide knows whether the trapdoor is open and which level the player is on, and points the way to the
// next step from either level.
TEST_F(Room007Test, TheGuideFollowsTheTrapdoorAndTheLevel) {
    auto* guide = Find("/Main/SceneContainer/Rooms/Room007/Help")->GetComponent<Level007Help>();
    struct Step {
        const char* line; // a script line, or nothing at the start
        float wait;
        const char* state;
        bool holeOpened, onTop;
    };
    const Step steps[] = {
        {nullptr, 0, "PickupHammer", false, true},
        {"tap /Main/SceneContainer/Rooms/Room007/View/Top/Hatch", 0.7f, "PickupHammer", true, true},
        {"tap /Main/SceneContainer/Rooms/Room007/View/Top/Hatch", 1.2f, "GoUp", true, false},
        {"tap /Main/SceneContainer/Rooms/Room007/View/Cellar/HoleBottom", 1.2f, "PickupHammer", true, true},
        {"pick /Main/SceneContainer/Rooms/Room007/View/Top/Hammer", 0.2f, "GoDown", true, true},
        {"tap /Main/SceneContainer/Rooms/Room007/View/Top/Hatch", 1.2f, "SelectHammer", true, false},
        {"select Hammer", 0.2f, "BreakBarrel", true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line ? s.line : "start");
        if (s.line) VR_EXPECT_OK(Play(s.line));
        RunSeconds(s.wait);
        EXPECT_EQ(guide->helpController->CurrentStateName(), s.state);
        EXPECT_EQ(guide->GetValue("HoleOpened"), s.holeOpened);
        EXPECT_EQ(guide->GetValue("OnTop"), s.onTop);
    }
    EXPECT_EQ(guide->CurrentState(), "PickupHammer"); // the code's own machine stays in the first step
}

// Only the level on screen takes touches: from the cellar, taps along its top edge, just under the top bar,
// miss the hammer lying on the floor above; upstairs the cellar's objects take none either.
TEST_F(Room007Test, OnlyTheLevelOnScreenTakesTouches) {
    VR_EXPECT_OK(Play("tap " + At("Top/Hatch") + "\nwait 0.7\ntap " + At("Top/Hatch") + "\nwait 1.2"));
    ASSERT_FLOAT_EQ(Find(At(""))->GetTransform().LocalPosition().y, 6);
    for (const char* strip : {"-1.6,3.8", "-1.6,3.95", "-1.6,4.05", "-1.2,4.0", "-2.0,3.9"}) {
        SCOPED_TRACE(strip);
        VR_EXPECT_OK(Play(std::string("tap ") + strip + "\nwait 0.5"));
        EXPECT_FALSE(InBar("Hammer"));
    }
    // Halfway up the ladder the cellar takes no more touches, and upstairs the hammer is there to take.
    VR_EXPECT_OK(Play("tap " + At("Cellar/HoleBottom") + "\nwait 0.3"));
    EXPECT_FALSE(eng::TouchGroup::Reaches(*Find(At("Cellar/Barrel"))));
    EXPECT_FALSE(eng::TouchGroup::Reaches(*Find(At("Top/Hammer"))));
    RunSeconds(1);
    EXPECT_FALSE(eng::TouchGroup::Reaches(*Find(At("Cellar/Barrel"))));
    VR_EXPECT_OK(Play("pick " + At("Top/Hammer")));
    EXPECT_TRUE(InBar("Hammer"));
}

} // namespace
} // namespace vr::room007_test
