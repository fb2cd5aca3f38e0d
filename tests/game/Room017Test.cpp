#include "GameFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room017/Level017Arrow.h"
#include "game/rooms/room017/Level017Controller.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <functional>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room017_test {
namespace {

const std::string ROOM = "/Main/SceneContainer/Rooms/Room017/";
// Taps that bring each arrow from where the room starts it to its way.
constexpr int TEAL_TAPS = 3, CORAL_TAPS = 3, LEAF_TAPS = 4, BRASS_TAPS = 2;
// A turn and a little more.
constexpr float TURN_SECONDS = Level017Arrow::TURN_TIME + 0.1f;

/// Room 17 placed as the loader places it; arrows are tapped through the pointer route.
class Room017Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room017TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level017Controller* panel = nullptr;
    LevelController* level = nullptr;
    int solved = 0;
    int completed = 0;

    void SetUp() override {
        GameFixture::SetUp();
        eng::Engine::Get().Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completed; });
        RunSeconds(0.6f);
        PlaceRoom();
    }
    void TearDown() override {
        eng::Engine::Get().Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    /// Places a fresh room; `beforeStart` may change it before its components start.
    void PlaceRoom(const std::function<void()>& beforeStart = {}) {
        if (room) {
            room->Destroy();
            RunFrames(1);
        }
        room = PlaceRoomTemplate("rooms/room017/room017.json");
        ASSERT_NE(room, nullptr);
        if (beforeStart) beforeStart();
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        panel = room->GetComponent<Level017Controller>();
        level = room->GetComponent<LevelController>();
        solved = completed = 0;
        panel->OnSolved().AddListener([this] { ++solved; });
    }

    static std::string ArrowPath(const std::string& colour) {
        return ROOM + "Console/Dial" + colour + "/Arrow";
    }
    Level017Arrow* Arrow(const std::string& colour) {
        return Find(ArrowPath(colour))->GetComponent<Level017Arrow>();
    }

    void TapArrow(const std::string& colour, int times = 1) {
        for (int i = 0; i < times; ++i) {
            VR_EXPECT_OK(Tap(ArrowPath(colour)));
            RunSeconds(TURN_SECONDS);
        }
    }
};

// From the top an arrow steps clockwise through twelve ways, −330 going on to 0 and never to −360, and the
// picture turns with it.
TEST_F(Room017Test, TapsStepClockwiseAndWrapToZero) {
    Level017Arrow* coral = Arrow("Coral");
    ASSERT_FLOAT_EQ(coral->zRotation, 0);
    for (int step = 1; step <= 13; ++step) {
        SCOPED_TRACE("tap " + std::to_string(step));
        TapArrow("Coral");
        const float expected = step % 12 == 0 ? 0.0f : -30.0f * float(step % 12);
        EXPECT_FLOAT_EQ(coral->zRotation, expected);
        EXPECT_TRUE(Level017Arrow::SameAngle(coral->GetTransform().Rotation(), expected));
    }
    EXPECT_EQ(solved, 0);
}

// While an arrow turns its collider is off and a second tap, through the screen or called directly, neither
// turns it further nor clicks again.
TEST_F(Room017Test, TapsDuringATurnAreIgnored) {
    Level017Arrow* teal = Arrow("Teal");
    VR_EXPECT_OK(Tap(ArrowPath("Teal")));
    RunFrames(4);
    EXPECT_TRUE(teal->IsTurning());
    EXPECT_FALSE(teal->collider->Enabled());
    VR_EXPECT_OK(Tap(ArrowPath("Teal")));
    teal->Turn();
    EXPECT_EQ(SoundingCount(teal->tapSound), 1);
    RunSeconds(TURN_SECONDS);
    EXPECT_FLOAT_EQ(teal->zRotation, -180);
    EXPECT_FALSE(teal->IsTurning());
    EXPECT_TRUE(teal->collider->Enabled());
}

// Whatever angle the arrow starts at (a hair off a step, a whole turn round) and however its way is written
// (positive, or a turn away from where taps keep the arrow), taps bring it there and the room opens.
TEST_F(Room017Test, ArrowsReachTheirWaysWhateverTheAngleNumbers) {
    struct Case {
        float start, valid;
        int taps;
    };
    const Case cases[] = {
        {90, -330, BRASS_TAPS}, // as the room has it
        {449.997f, 60, 1},      // read back as a turn and a quarter, a hair short
        {-0.004f, 330, 1},      {210.002f, 180, 1}, {-30, 90, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start) + ", valid " + std::to_string(c.valid));
        PlaceRoom([&] {
            Find(ArrowPath("Brass"))->GetTransform().SetRotation(c.start);
            Arrow("Brass")->validRotation = c.valid;
        });
        TapArrow("Teal", TEAL_TAPS);
        TapArrow("Coral", CORAL_TAPS);
        TapArrow("Leaf", LEAF_TAPS);
        TapArrow("Brass", c.taps - 1);
        EXPECT_EQ(solved, 0);
        EXPECT_FALSE(Arrow("Brass")->IsAtValidRotation());
        TapArrow("Brass");
        EXPECT_TRUE(Arrow("Brass")->IsAtValidRotation());
        EXPECT_EQ(solved, 1);
        RunSeconds(1.5f);
        EXPECT_EQ(completed, 1);
    }
}

// The last arrow is tapped while the one before it still turns: the first turn to end finds the combination
// set and opens the room; the other ends later and finds the panel solved. The success runs once, and from
// then on the arrows take no tap.
TEST_F(Room017Test, SuccessRunsOnceWhenTurnsOverlap) {
    TapArrow("Teal", TEAL_TAPS);
    TapArrow("Coral", CORAL_TAPS);
    TapArrow("Leaf", LEAF_TAPS - 1);
    TapArrow("Brass", BRASS_TAPS - 1);
    ASSERT_EQ(solved, 0);

    VR_EXPECT_OK(Tap(ArrowPath("Leaf")));
    RunFrames(6);
    VR_EXPECT_OK(Tap(ArrowPath("Brass")));
    RunSeconds(0.25f);
    EXPECT_EQ(solved, 1);
    EXPECT_TRUE(Arrow("Brass")->IsTurning());
    EXPECT_TRUE(level->IsOpening());
    EXPECT_TRUE(Find(ROOM + "Lamp/Lit")->ActiveSelf());
    RunSeconds(TURN_SECONDS);
    EXPECT_FALSE(Arrow("Brass")->IsTurning());
    EXPECT_EQ(solved, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);

    for (const char* colour : {"Teal", "Coral", "Leaf", "Brass"}) {
        SCOPED_TRACE(colour);
        Level017Arrow* arrow = Arrow(colour);
        const float before = arrow->zRotation;
        VR_EXPECT_OK(Tap(ArrowPath(colour)));
        arrow->Turn();
        EXPECT_FALSE(arrow->IsTurning());
        EXPECT_EQ(SoundingCount(arrow->tapSound), 0);
        RunSeconds(TURN_SECONDS);
        EXPECT_FLOAT_EQ(arrow->zRotation, before);
    }
    panel->CheckCombination();
    EXPECT_EQ(solved, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room017_test
