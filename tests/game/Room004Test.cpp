#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "game/rooms/room004/Level004Box.h"
#include "game/rooms/room004/Level004Help.h"
#include "game/rooms/room004/Level004Number.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room004_test {
namespace {

const std::string kBox = "/Main/SceneContainer/Rooms/Room004/Box";

class Room004Test : public GameFixture {
protected:
    eng::GameObject* room = nullptr;
    Level004Box* box = nullptr;
    LevelController* level = nullptr;
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room004TestPack", "", std::vector<std::string>{"rooms/room004/room004.json"});

    void SetUp() override {
        GameFixture::SetUp();
        PlaceRoom();
        OnLevelLoadedEvent::Trigger(pack.get()); // the menu hides
        RunSeconds(1);                           // and its fade is over: nothing covers the room
    }

    /// Places a fresh room 4 in place of the one on screen.
    void PlaceRoom() {
        if (room) {
            room->Destroy();
            RunFrames(1);
        }
        room = PlaceRoomTemplate("rooms/room004/room004.json");
        ASSERT_NE(room, nullptr);
        RunFrames(1);
        box = Find(kBox)->GetComponent<Level004Box>();
        level = room->GetComponent<LevelController>();
    }

    /// The lit lamps' indices, in order.
    std::vector<int> Lit() const {
        std::vector<int> lit;
        for (size_t i = 0; i < box->numbers.size(); ++i)
            if (box->numbers[i]->IsActive()) lit.push_back(int(i));
        return lit;
    }
    /// The guide's current step.
    std::string Step() const {
        return Find("/Main/SceneContainer/Rooms/Room004/Help")
            ->GetComponent<Level004Help>()
            ->helpController->CurrentStateName();
    }
    float Drop() const { return box->maxY - box->handler->GetTransform().Position().y; }

    void OpenBox() {
        VR_EXPECT_OK(Tap(kBox));
        ASSERT_TRUE(box->opened);
    }
};

TEST_F(Room004Test, FirstPressOnlyOpensTheBoxEvenWhenHeld) {
    ASSERT_EQ(box->numbers.size(), 10u);
    // The lift waits on floor 9.
    EXPECT_EQ(Lit(), std::vector<int>{9});
    EXPECT_FALSE(box->handler->ActiveSelf());
    VR_EXPECT_OK(Play("press " + kBox + "\nwait 1"));
    EXPECT_FALSE(box->opened);
    EXPECT_FLOAT_EQ(Drop(), 0);
    EXPECT_EQ(Step(), "TapOnBox");
    VR_EXPECT_OK(Play("release"));
    EXPECT_TRUE(box->opened);
    EXPECT_TRUE(box->handler->ActiveSelf());
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Drop(), 0);
    EXPECT_EQ(Lit(), std::vector<int>{9});
    EXPECT_FALSE(level->IsOpening());
    EXPECT_EQ(Step(), "HoldOnBox");
}

// Holding walks the light from lamp 9 down one lamp at a time; letting go walks it back; pressing again
// continues from where the handle has risen to.
TEST_F(Room004Test, HalfHoldRisesBackAndPressingAgainContinues) {
    OpenBox();
    struct Phase {
        const char* input;
        float seconds;
        int lampAtEnd;
    };
    // 0.2 units a second against 0.47 / 9 a lamp: 1.2 s down is 4.6 lamps, 0.6 s up 2.3 back, 1 s on 3.8.
    const Phase phases[] = {{"press", 1.2f, 4}, {"release", 0.6f, 7}, {"press", 1.0f, 3}, {"release", 3, 9}};
    int lamp = -1;
    for (const Phase& p : phases) {
        SCOPED_TRACE(std::string(p.input) + " for " + std::to_string(p.seconds) + " s");
        VR_EXPECT_OK(Play(std::string(p.input) + (std::string(p.input) == "press" ? " " + kBox : "")));
        for (int frame = 0; frame < int(p.seconds * 60); ++frame) {
            RunFrames(1);
            std::vector<int> lit = Lit();
            ASSERT_EQ(lit.size(), 1u) << "frame " << frame;
            if (lamp >= 0) {
                EXPECT_LE(std::abs(lit[0] - lamp), 1) << "the light skipped a lamp";
            }
            lamp = lit[0];
        }
        EXPECT_EQ(lamp, p.lampAtEnd);
    }
    EXPECT_FLOAT_EQ(Drop(), 0);
    EXPECT_FALSE(level->IsOpening());
}

// However long a frame is, the handle stays in its slot: it stops at the last lamp (and opens the exit) or
// back at the top.
TEST_F(Room004Test, LongFramesKeepTheHandleInItsSlot) {
    struct Case {
        float dropBefore;
        bool holding;
        float frame;
        float dropAfter;
        int lamp;
        bool opens;
    };
    const float travel = Level004Box::TRAVEL;
    const Case cases[] = {
        {0.40f, true, 0.5f, travel, 0, true}, // past the bottom in one frame
        {0.00f, true, 10, travel, 0, true},   // the whole way in one frame
        {0.30f, false, 5, 0, 9, false},       // past the top when let go
        {0.30f, true, 0.1f, 0.32f, 3, false}, // an ordinary frame still moves by speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.dropBefore) + (c.holding ? " held" : " let go") + " for " +
                     std::to_string(c.frame) + " s");
        PlaceRoom();
        OpenBox();
        eng::Transform& handle = box->handler->GetTransform();
        eng::Vec3 p = handle.Position();
        handle.SetPosition({p.x, box->maxY - c.dropBefore, p.z});
        box->movingDown = c.holding;
        box->MoveHandle(c.frame);
        EXPECT_NEAR(Drop(), c.dropAfter, 1e-5f);
        EXPECT_EQ(Lit(), std::vector<int>{c.lamp});
        EXPECT_EQ(level->IsOpening(), c.opens);
        EXPECT_EQ(box->active, !c.opens);
    }
}

// Once the lift has arrived the box no longer moves the handle: letting go leaves it where it stopped.
TEST_F(Room004Test, ArrivedHandleStaysDown) {
    OpenBox();
    VR_EXPECT_OK(Play("hold " + kBox + " 2.6"));
    EXPECT_TRUE(level->IsOpening());
    EXPECT_EQ(Lit(), std::vector<int>{0});
    const float arrived = Drop();
    EXPECT_GE(arrived, 8.5f * Level004Box::TRAVEL / Level004Box::LAST);
    VR_EXPECT_OK(Play("wait 2\nhold " + kBox + " 0.5\nwait 1"));
    EXPECT_FLOAT_EQ(Drop(), arrived);
    EXPECT_EQ(Lit(), std::vector<int>{0});
    EXPECT_TRUE(level->isRoomOpened());
    EXPECT_EQ(Step(), "TapOnElevator");
}

} // namespace
} // namespace vr::room004_test
