#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room014/Level014Cheese.h"
#include "game/rooms/room014/Level014Parrot.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room014_test {
namespace {

std::string At(const char* rest) {
    std::string path = "/Main/SceneContainer/Rooms/Room014/";
    path.append(rest);
    return path;
}

/// Room 14 placed as the loader places it, with a count of the completions it publishes.
class Room014Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room014TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level014Cheese* cheese = nullptr;
    Level014Parrot* parrot = nullptr;
    int completed = 0;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room014/room014.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        cheese = Find(At("Cheese"))->GetComponent<Level014Cheese>();
        parrot = Find(At("Parrot"))->GetComponent<Level014Parrot>();
        engine->Bus().Subscribe<OnLevelCompletedEvent>(this,
                                                       [this](const OnLevelCompletedEvent&) { ++completed; });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    void Take(const char* path) {
        Find(At(path))->GetComponent<Entity>()->Push(0);
        RunSeconds(1);
    }
    std::string State(const char* path) {
        return Find(At(path))->GetComponent<eng::Animator>()->CurrentStateName();
    }
};

// Wrong items and bare taps do nothing, silently: the cheese wants the knife, the parrot only the piece.
TEST_F(Room014Test, WrongItemsAreIgnored) {
    Take("Knife");
    struct Case {
        const char* what;
        const char* selected;
        const char* target;
    };
    const Case cases[] = {
        {"the cheese by hand", "", "Cheese"},
        {"the parrot by hand", "", "Parrot"},
        {"the knife on the parrot", "Knife", "Parrot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.selected);
        VR_EXPECT_OK(Tap(At(c.target)));
        RunSeconds(1);
        EXPECT_EQ(State("Cheese"), "Whole");
        EXPECT_EQ(State("Parrot"), "Idle");
        EXPECT_FALSE(Find(At("Cheese/CheesePiece"))->ActiveSelf());
        EXPECT_TRUE(InBar("Knife"));
        EXPECT_FALSE(Sounding(cheese->cutSound));
        EXPECT_FALSE(Sounding(parrot->birdSound));
    }
    EXPECT_EQ(completed, 0);
}

// The knife cuts one piece off: the knife is used up, the cut is heard half a second after the tap, and the
// wedge gives nothing more.
TEST_F(Room014Test, KnifeCutsOnePiece) {
    Take("Knife");
    Select("Knife");
    VR_EXPECT_OK(Tap(At("Cheese")));
    EXPECT_TRUE(cheese->IsCut());
    EXPECT_FALSE(InBar("Knife"));
    RunSeconds(0.4f);
    EXPECT_FALSE(Sounding(cheese->cutSound));
    RunSeconds(0.2f);
    EXPECT_TRUE(Sounding(cheese->cutSound));
    RunSeconds(1);
    EXPECT_EQ(State("Cheese"), "Cut");
    eng::GameObject* piece = Find(At("Cheese/CheesePiece"));
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->ActiveSelf());
    Take("Cheese/CheesePiece");
    EXPECT_TRUE(InBar("CheesePiece"));
    Select("CheesePiece");
    VR_EXPECT_OK(Tap(At("Cheese")));
    RunSeconds(1);
    EXPECT_TRUE(InBar("CheesePiece"));
    EXPECT_EQ(State("Cheese"), "Cut");
}

// Fed the piece, the parrot eats, flies up to its perch and the exit opens once, as it clears the doorway;
// a tap on the fed parrot changes nothing.
TEST_F(Room014Test, FedParrotFliesOffAndOpensTheExit) {
    auto* level = room->GetComponent<LevelController>();
    Take("Knife");
    Select("Knife");
    VR_EXPECT_OK(Tap(At("Cheese")));
    RunSeconds(1);
    Take("Cheese/CheesePiece");
    Select("CheesePiece");
    VR_EXPECT_OK(Tap(At("Parrot")));
    EXPECT_TRUE(parrot->IsFed());
    EXPECT_FALSE(InBar("CheesePiece"));
    RunSeconds(0.6f);
    EXPECT_TRUE(Sounding(parrot->birdSound));
    EXPECT_EQ(State("Parrot"), "Eating");
    EXPECT_FALSE(level->IsOpening()); // still eating in the doorway
    RunSeconds(1.2f);
    EXPECT_TRUE(level->IsOpening());
    EXPECT_GT(Find(At("Parrot"))->GetTransform().Position().y, 1.9f); // above the doors
    RunSeconds(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(State("Parrot"), "Perched");
    EXPECT_FALSE(Find(At("Parrot/Bubble"))->ActiveSelf());

    RunSeconds(1);
    VR_EXPECT_OK(Tap(At("Parrot")));
    parrot->Feed();
    RunSeconds(3);
    EXPECT_FALSE(Sounding(parrot->birdSound));
    EXPECT_EQ(State("Parrot"), "Perched");
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room014_test
