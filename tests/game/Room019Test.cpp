#include "GameFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/help/Hint.h"
#include "game/rooms/room019/Level019Controller.h"
#include "game/rooms/room019/Level019Lever.h"
#include "game/rooms/room019/Level019PillarController.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room019_test {
namespace {

const std::string ROOM = "/Main/SceneContainer/Rooms/Room019/";

/// One pillar of the room: its lever, its running gear, its roller and its holder.
struct Pillar {
    Level019Lever* lever = nullptr;
    Level019PillarController* gear = nullptr;
    eng::GameObject* roller = nullptr;
    eng::GameObject* holder = nullptr;

    bool Locked() const { return !lever->Enabled(); }
    eng::Vec3 RollerAt() const { return roller->GetTransform().Position(); }
    eng::Vec3 HolderAt() const { return holder->GetTransform().Position(); }
    /// Puts the stopped roller at an offset from its holder.
    void PutRoller(float dx, float dy) const {
        eng::Vec3 h = HolderAt();
        roller->GetTransform().SetPosition({h.x + dx, h.y + dy, RollerAt().z});
    }
};

class Room019Test : public GameFixture {
protected:
    eng::GameObject* room = nullptr;
    Level019Controller* controller = nullptr;
    LevelController* levelController = nullptr;
    Pillar left, right;
    int completions = 0;
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room019TestPack", "", std::vector<std::string>{"rooms/room019/room019.json", "rooms/b.json"});

    void SetUp() override {
        GameFixture::SetUp();
        eng::Engine::Get().Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completions; });
        PlaceRoom();
    }

    /// Places a fresh room (destroying the last one) and waits out the menu's fade.
    void PlaceRoom() {
        if (room) {
            room->Destroy();
            RunFrames(1);
        }
        room = PlaceRoomTemplate("rooms/room019/room019.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(2);
        RunSeconds(1);
        controller = room->GetComponent<Level019Controller>();
        levelController = room->GetComponent<LevelController>();
        left = PillarOf("Left");
        right = PillarOf("Right");
        completions = 0;
    }
    void TearDown() override {
        eng::Engine::Get().Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    Pillar PillarOf(const std::string& side) {
        Pillar p;
        p.lever = Find(ROOM + "Lever" + side)->GetComponent<Level019Lever>();
        p.gear = Find(ROOM + "Pillar" + side)->GetComponent<Level019PillarController>();
        p.roller = Find(ROOM + "Pillar" + side + "/Roller");
        p.holder = Find(ROOM + "Pillar" + side + "/Holder");
        return p;
    }

    /// Stops the roller at an offset from its holder: the lever thrown on and off at once, no frame between.
    void StopAt(const Pillar& p, float dx, float dy) {
        p.PutRoller(dx, dy);
        p.lever->Toggle();
        p.lever->Toggle();
    }
};

// Both ends of the pillar: the roller is put back just inside, turns round, and knocks.
TEST_F(Room019Test, RollerBouncesOffBothEndsWithAKnock) {
    struct Case {
        float from, velocity, dt, backTo, newVelocity;
    };
    const Case cases[] = {
        {2.6f, 10, 0.01f, 2.635f, -10},   // reaches 2.7
        {-1.7f, -10, 0.01f, -1.755f, 10}, // reaches -1.8
        {2.0f, 10, 0.05f, 2.5f, 10},      // stays inside: no knock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        RunSeconds(1); // the last case's knock has died away
        left.gear->yPosition = c.from;
        left.gear->velocity = c.velocity;
        const float x = left.roller->GetTransform().LocalPosition().x;
        const int before = SoundingCount(left.gear->hitSound);
        left.gear->Advance(c.dt);
        EXPECT_FLOAT_EQ(left.gear->yPosition, c.backTo);
        EXPECT_FLOAT_EQ(left.gear->velocity, c.newVelocity);
        EXPECT_EQ(SoundingCount(left.gear->hitSound),
                  before + (c.backTo == c.from + c.velocity * c.dt ? 0 : 1));
        eng::Vec3 local = left.roller->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(local.x, x);
        EXPECT_FLOAT_EQ(local.y, c.backTo);
        EXPECT_FLOAT_EQ(local.z, -0.03f);
    }
}

// The lever through real taps: on, the roller runs at 10 units a second and bounces; off, it stops.
TEST_F(Room019Test, LeverRunsAndStopsItsRoller) {
    const float start = right.roller->GetTransform().LocalPosition().y;
    VR_EXPECT_OK(Tap(ROOM + "LeverRight"));
    EXPECT_TRUE(right.lever->on);
    EXPECT_EQ(Find(ROOM + "LeverRight")->GetComponent<eng::SpriteRenderer>()->GetPicture(),
              right.lever->onDrawable);
    RunFrames(6);
    EXPECT_NEAR(right.roller->GetTransform().LocalPosition().y, start + 7 * 10 / 60.0f, 1e-4f);
    EXPECT_NEAR(left.roller->GetTransform().LocalPosition().y, 0, 1e-6f); // the other pillar stands still
    // Up to the cap and back down, still far above its holder.
    RunSeconds(0.3f);
    EXPECT_LT(right.gear->velocity, 0);
    VR_EXPECT_OK(Tap(ROOM + "LeverRight"));
    EXPECT_FALSE(right.lever->on);
    EXPECT_EQ(Find(ROOM + "LeverRight")->GetComponent<eng::SpriteRenderer>()->GetPicture(),
              right.lever->offDrawable);
    const float stopped = right.roller->GetTransform().LocalPosition().y;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(right.roller->GetTransform().LocalPosition().y, stopped);
}

// A roller stopped less than a unit from its holder, in x and in y, slides to the holder's height and its
// lever locks; a unit or more away it stays where it stopped and its lever keeps working.
TEST_F(Room019Test, ReachIsLessThanOneUnitEachWay) {
    struct Case {
        float dx, dy;
        bool counts;
    };
    const Case cases[] = {
        // Just past a unit: a unit exactly is no boundary a float can hold once the positions have been
        // through
        // the pillar's transform.
        {0, 0.99f, true},    {0, -0.99f, true},  {0.99f, 0, true},       {0, 1.001f, false},
        {0, -1.001f, false}, {1.001f, 0, false}, {-1.001f, 0.5f, false}, {0.6f, 0.6f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dx " << c.dx << " dy " << c.dy);
        PlaceRoom();
        StopAt(left, c.dx, c.dy);
        const eng::Vec3 stopped = left.RollerAt();
        EXPECT_EQ(left.Locked(), c.counts);
        EXPECT_EQ(Find(ROOM + "LeverLeft")->GetComponent<eng::Collider2D>()->Enabled(), !c.counts);
        RunSeconds(0.4f);
        EXPECT_NEAR(left.RollerAt().y, c.counts ? left.HolderAt().y : stopped.y, 1e-4f);
        EXPECT_NEAR(left.RollerAt().x, stopped.x, 1e-6f);
        // A locked lever takes no more taps; an open one does.
        VR_EXPECT_OK(Tap(ROOM + "LeverLeft"));
        EXPECT_EQ(left.lever->on, !c.counts);
    }
}

// The room opens once, 0.3 s after the second roller is seated; a seated pillar is never moved again, and
// later checks, placings and open calls change nothing.
TEST_F(Room019Test, ExitOpensOnceAfterBothRollersAreIn) {
    StopAt(left, 0, 0.5f);
    RunSeconds(0.5f);
    ASSERT_TRUE(left.Locked());
    controller->OpenRoom(); // one pillar is not enough
    RunSeconds(1.5f);
    EXPECT_FALSE(levelController->IsOpening());

    StopAt(right, 0, -0.5f);
    ASSERT_TRUE(right.Locked());
    // Only the pillar just stopped moves: the seated one is not tweened again.
    EXPECT_TRUE(eng::tw::IsTweening(&right.roller->GetTransform()));
    EXPECT_FALSE(eng::tw::IsTweening(&left.roller->GetTransform()));
    RunSeconds(0.2f);
    EXPECT_FALSE(levelController->IsOpening());
    RunSeconds(0.2f);
    EXPECT_TRUE(levelController->IsOpening());
    RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);

    const eng::Vec3 leftAt = left.RollerAt(), rightAt = right.RollerAt();
    controller->CheckCombination(*left.lever);
    controller->CheckCombination(*right.lever);
    controller->PlaceLeftRoller();
    controller->OpenRoom();
    EXPECT_FALSE(eng::tw::IsTweening(&left.roller->GetTransform()));
    EXPECT_FALSE(eng::tw::IsTweening(&right.roller->GetTransform()));
    RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(left.RollerAt().y, leftAt.y, 1e-5f);
    EXPECT_NEAR(right.RollerAt().y, rightAt.y, 1e-5f);
    EXPECT_TRUE(levelController->isRoomOpened());
}

// A roller whose lever is on is never caught: not by the other lever's check, not by a placing, not by a
// check of its own while on. It keeps running and its lever still stops it.
TEST_F(Room019Test, RunningRollerIsNeverCaught) {
    right.lever->Toggle();
    ASSERT_TRUE(right.lever->on);
    right.gear->yPosition = right.holder->GetTransform().LocalPosition().y; // passing its holder right now
    right.PutRoller(0, 0);

    StopAt(left, 0, 3); // the other lever's check, out of its own reach
    controller->CheckCombination(*right.lever);
    controller->PlaceRightRoller();
    EXPECT_FALSE(right.Locked());
    EXPECT_FALSE(left.Locked());
    EXPECT_FALSE(eng::tw::IsTweening(&right.roller->GetTransform()));

    float y = right.RollerAt().y;
    for (int i = 0; i < 40; ++i) { // through its holder, to the bottom and back
        RunFrames(1);
        EXPECT_GT(std::fabs(right.RollerAt().y - y), 0.01f) << "frame " << i;
        y = right.RollerAt().y;
    }
    EXPECT_TRUE(right.lever->on);
    VR_EXPECT_OK(Tap(ROOM + "LeverRight"));
    EXPECT_FALSE(right.lever->on);
}

// Thrown off by the room's data, a lever stops its roller without a check, even within reach.
TEST_F(Room019Test, TurnOffStopsWithoutTheCheck) {
    left.lever->Toggle();
    left.gear->yPosition = left.holder->GetTransform().LocalPosition().y;
    left.PutRoller(0, 0);
    left.lever->TurnOff();
    EXPECT_FALSE(left.lever->on);
    EXPECT_FALSE(left.Locked());
    EXPECT_EQ(Find(ROOM + "LeverLeft")->GetComponent<eng::SpriteRenderer>()->GetPicture(),
              left.lever->offDrawable);
    left.lever->TurnOff(); // already off: nothing at all
    EXPECT_FALSE(left.lever->on);
}

// The pillar's hint step throws a running lever off and seats its roller wherever it was; the step then hides
// itself, and the other pillar's step is what the room offers next.
TEST_F(Room019Test, HintStepSeatsARunningRoller) {
    left.lever->Toggle();
    RunFrames(4);
    auto* hint = Find(ROOM + "Hints/SeatLeftRoller")->GetComponent<Hint>();
    auto* next = Find(ROOM + "Hints/SeatRightRoller")->GetComponent<Hint>();
    ASSERT_TRUE(hint->Available());
    hint->Show();
    EXPECT_FALSE(left.lever->on);
    RunSeconds(0.7f);
    EXPECT_TRUE(left.Locked());
    EXPECT_NEAR(left.RollerAt().y, left.HolderAt().y, 1e-4f);
    EXPECT_FALSE(hint->Available());
    EXPECT_FALSE(hint->Visible());
    EXPECT_TRUE(next->Available());
    EXPECT_FALSE(levelController->IsOpening());
}

} // namespace
} // namespace vr::room019_test
