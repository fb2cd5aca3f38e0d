#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room011/Level011Mask.h"
#include "game/rooms/room011/Level011Puddle.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room011_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room011/";

/// Room 11 placed as the loader places it.
class Room011Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room011TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    Level011Mask* mask = nullptr;
    Level011Puddle* puddle = nullptr;
    int completed = 0;

    void SetUp() override {
        GameFixture::SetUp();
        engine->Bus().Subscribe<OnLevelCompletedEvent>(this,
                                                       [this](const OnLevelCompletedEvent&) { ++completed; });
        PlaceRoom();
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    void PlaceRoom() {
        room = PlaceRoomTemplate("rooms/room011/room011.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1); // the menu's fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
        mask = Find(kRoom + "Mask")->GetComponent<Level011Mask>();
        puddle = Find(kRoom + "Puddle")->GetComponent<Level011Puddle>();
    }
    void Replace() {
        Bar().Cleanup(); // the items in the bar outlive the room
        room->Destroy();
        RunFrames(1);
        completed = 0;
        PlaceRoom();
    }

    /// Puts the room's key and mop in the bar at once, wherever they lie.
    void TakeKeyAndMop() {
        Find(kRoom + "Crate/Key")->GetComponent<Entity>()->Push(0);
        Find(kRoom + "Locker/Mop")->GetComponent<Entity>()->Push(0);
        RunFrames(1);
    }
    /// Selects the bar's cell holding the item of this name (none for an empty name).
    void Select(const std::string& name) {
        Bar().Deselect();
        for (auto& c : Bar().cells)
            if (c->GetEntity() && c->GetEntity()->GetGameObject().Name() == name) c->SetSelected(true);
    }
    std::string State(const std::string& path) {
        return Find(kRoom + path)->GetComponent<eng::Animator>()->CurrentStateName();
    }
    bool Tappable(const std::string& path) {
        return Find(kRoom + path)->GetComponent<eng::Collider2D>()->Enabled();
    }
};

// The puddle takes the mop and nothing else, and only once the mask is on; anything else leaves it, the bar
// and the exit as they were.
TEST_F(Room011Test, OnlyTheMopCleansAndOnlyWithTheMaskOn) {
    struct Case {
        bool maskOn;
        const char* selected;
        bool cleans;
    };
    const Case cases[] = {
        {false, "", false}, {false, "Mop", false}, {false, "Key", false},
        {true, "", false},  {true, "Key", false},  {true, "Mop", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maskOn ? "mask on, " : "mask off, ") + "selected '" + c.selected + "'");
        TakeKeyAndMop();
        if (c.maskOn) VR_EXPECT_OK(Tap(kRoom + "Mask"));
        RunSeconds(1);
        Select(c.selected);
        VR_EXPECT_OK(Tap(kRoom + "Puddle/Sludge"));
        RunSeconds(0.2f);
        EXPECT_EQ(State("Puddle"), c.cleans ? "Cleaning" : "Dirty");
        EXPECT_EQ(InBar("Mop"), !c.cleans);
        EXPECT_TRUE(InBar("Key"));
        RunSeconds(3.5f);
        EXPECT_EQ(level->isRoomOpened(), c.cleans);
        EXPECT_EQ(completed, c.cleans ? 1 : 0);
        Replace();
    }
}

// The mask goes on with the first tap and never again: a second tap finds no collider, and a second call
// neither restarts the view closing in nor the mask's flight.
TEST_F(Room011Test, TheMaskGoesOnOnce) {
    EXPECT_FALSE(puddle->maskWeared);
    VR_EXPECT_OK(Tap(kRoom + "Mask"));
    RunFrames(2);
    EXPECT_TRUE(puddle->maskWeared);
    EXPECT_FALSE(mask->Enabled());
    EXPECT_FALSE(Tappable("Mask"));
    EXPECT_EQ(State("Visor"), "PuttingOn");
    RunSeconds(1);
    EXPECT_EQ(State("Visor"), "On");
    EXPECT_EQ(State("Mask"), "Worn");
    mask->Wear();
    VR_EXPECT_OK(Tap(kRoom + "Hook"));
    RunFrames(2);
    EXPECT_EQ(State("Visor"), "On");
    EXPECT_EQ(State("Mask"), "Worn");
}

// The exit opens at the end of the cleaning and only then; the room completes once, and the cleaned puddle
// takes no more taps.
TEST_F(Room011Test, TheExitOpensOnceAfterTheCleaning) {
    puddle->OpenDoors(); // a stray call before the puddle is cleaned
    RunSeconds(1.5f);
    EXPECT_FALSE(level->IsOpening());
    TakeKeyAndMop();
    VR_EXPECT_OK(Tap(kRoom + "Mask"));
    RunSeconds(1);
    Select("Mop");
    VR_EXPECT_OK(Tap(kRoom + "Puddle/Sludge"));
    EXPECT_TRUE(puddle->IsCleaned());
    RunSeconds(2);
    EXPECT_FALSE(level->IsOpening()); // the mop is still at work
    EXPECT_FALSE(Tappable("Puddle/Sludge"));
    RunSeconds(1.5f);
    EXPECT_TRUE(level->isRoomOpened());
    puddle->OpenDoors();
    puddle->Clean();
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(State("Puddle"), "Clean");
}

// The key and the mop can only be taken once the crate and the locker have finished opening, so neither is
// pulled out of the bar by the animation that brings it into view.
TEST_F(Room011Test, ItemsAreTakenOnlyOnceTheyAreOut) {
    struct Step {
        const char* line; // a script line, or nothing
        float wait;
        bool keyTappable, mopTappable;
    };
    const Step steps[] = {
        {nullptr, 0, false, false},
        {"tap /Main/SceneContainer/Rooms/Room011/Locker", 1.2f, false, false}, // nothing selected
        {"tap /Main/SceneContainer/Rooms/Room011/Crate", 0.5f, false, false},  // the key in the air
        {nullptr, 0.5f, true, false},
        {"pick /Main/SceneContainer/Rooms/Room011/Crate/Key", 0, false, false},
        {"use Key on /Main/SceneContainer/Rooms/Room011/Locker", 0.6f, false, false}, // the door swinging
        {nullptr, 0.6f, false, true},
    };
    // Weak handles: the key is used up on the way.
    eng::Ref<eng::Collider2D> key = Find(kRoom + "Crate/Key")->GetComponent<eng::Collider2D>();
    eng::Ref<eng::Collider2D> mop = Find(kRoom + "Locker/Mop")->GetComponent<eng::Collider2D>();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line ? s.line : "then");
        if (s.line) VR_EXPECT_OK(Play(s.line));
        RunSeconds(s.wait);
        EXPECT_EQ(key && key->Enabled(), s.keyTappable);
        EXPECT_EQ(mop && mop->Enabled(), s.mopTappable);
    }
    VR_EXPECT_OK(Play("pick /Main/SceneContainer/Rooms/Room011/Locker/Mop"));
    RunSeconds(1);
    EXPECT_TRUE(InBar("Mop"));
    EXPECT_EQ(State("Locker"), "Open");
    EXPECT_EQ(State("Crate"), "Open");
}

} // namespace
} // namespace vr::room011_test
