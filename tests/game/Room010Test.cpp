#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room010/Level010Box.h"
#include "game/rooms/room010/Level010Button.h"
#include "game/rooms/room010/Level010Controller.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room010_test {
namespace {

const std::string ROOM = "/Main/SceneContainer/Rooms/Room010/";
const char* const BUTTONS[] = {"ButtonLeft", "ButtonMiddle", "ButtonRight"};
// Where the crate's centre rests under the ceiling's lips and on the floor.
constexpr float UNDER_LIPS_Y = 2.8f;
constexpr float ON_FLOOR_Y = -2.3f;

class Room010Test : public GameFixture {
protected:
    eng::GameObject* room = nullptr;
    Level010Controller* lever = nullptr;
    Level010Box* box = nullptr;
    eng::Rigidbody2D* body = nullptr;
    int shakes = 0;
    int startClicks = 0;
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room010TestPack", "", std::vector<std::string>{"rooms/room010/room010.json", "rooms/b.json"});

    void SetUp() override {
        GameFixture::SetUp();
        eng::Engine::Get().Bus().Subscribe<ShakeSceneEvent>(this,
                                                            [this](const ShakeSceneEvent&) { ++shakes; });
        PlaceRoom();
    }
    void TearDown() override {
        eng::Engine::Get().Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    void PlaceRoom() {
        if (room) {
            room->Destroy();
            RunFrames(1);
        }
        room = PlaceRoomTemplate("rooms/room010/room010.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(2);
        lever = Find(ROOM + "Lever")->GetComponent<Level010Controller>();
        startClicks = SoundingCount(lever->switchSound);
        RunSeconds(1); // the menu's fade is over and the crate has settled on the floor
        box = Find(ROOM + "Box")->GetComponent<Level010Box>();
        body = Find(ROOM + "Box")->GetComponent<eng::Rigidbody2D>();
        shakes = 0;
    }

    Level010Button* Button(const char* name) { return Find(ROOM + name)->GetComponent<Level010Button>(); }
    eng::Vec3 BoxAt() { return box->GetTransform().Position(); }
    std::string On() {
        std::string on;
        for (const char* name : BUTTONS)
            on += Button(name)->isOn ? 'x' : '.';
        return on;
    }

    /// Pulls the lever through the input path and lets the crate fall all the way.
    void PullLever() {
        VR_EXPECT_OK(Tap(ROOM + "Lever"));
        RunSeconds(1.5f);
    }

    /// Everything the lever sets, for gravity on or off.
    void ExpectGravity(bool on) {
        EXPECT_EQ(lever->isOn, on);
        EXPECT_EQ(Find(ROOM + "Lever/LeverOn")->ActiveSelf(), on);
        EXPECT_EQ(Find(ROOM + "Lever/LeverOff")->ActiveSelf(), !on);
        EXPECT_EQ(lever->labelRenderer->GetPicture(), on ? lever->onDrawable : lever->offDrawable);
        EXPECT_FLOAT_EQ(body->gravityScale, on ? 1.0f : -1.0f);
        EXPECT_EQ(box->Enabled(), !on);
        EXPECT_EQ(lever->boxAnimator->GetBool("Gravity"), on);
        EXPECT_TRUE(body->IsDynamic());
        EXPECT_NEAR(BoxAt().y, on ? ON_FLOOR_Y : UNDER_LIPS_Y, 0.03f);
    }
};

TEST_F(Room010Test, StartsWithGravityOnAndOneClickOfTheLever) {
    EXPECT_EQ(startClicks, 1);
    ExpectGravity(true);
    EXPECT_EQ(On(), "...");
}

TEST_F(Room010Test, LeverFlipsGravityEachTap) {
    for (bool on : {false, true, false, true}) {
        SCOPED_TRACE(on ? "gravity on" : "gravity off");
        PullLever();
        ExpectGravity(on);
    }
    EXPECT_EQ(On(), "..."); // the crate starts between two recesses
}

// With gravity on the crate ignores the finger; with it off the same drag slides it.
TEST_F(Room010Test, CrateSlidesOnlyWithGravityOff) {
    eng::Vec3 start = BoxAt();
    VR_EXPECT_OK(Play("drag " + ROOM + "Box by -1 0 over 0.3"));
    RunSeconds(0.5f);
    EXPECT_NEAR(BoxAt().x, start.x, 1e-3f);
    EXPECT_TRUE(body->IsDynamic());

    PullLever();
    VR_EXPECT_OK(Play("drag " + ROOM + "Box by -0.5 0 over 0.3"));
    RunSeconds(0.5f);
    EXPECT_LT(BoxAt().x, start.x - 0.3f);
    EXPECT_NEAR(BoxAt().y, UNDER_LIPS_Y, 0.03f);
    EXPECT_TRUE(body->IsDynamic());
}

// Caught in flight, the crate hangs where the finger holds it, and rises on when let go.
TEST_F(Room010Test, HeldCrateStaysPutEvenCaughtInFlight) {
    VR_EXPECT_OK(Tap(ROOM + "Lever"));
    RunSeconds(0.4f);
    VR_EXPECT_OK(Play("press " + ROOM + "Box"));
    ASSERT_TRUE(body->IsKinematic());
    float held = BoxAt().y;
    EXPECT_GT(held, ON_FLOOR_Y + 0.3f);
    EXPECT_LT(held, UNDER_LIPS_Y - 0.3f);
    RunSeconds(0.5f);
    EXPECT_NEAR(BoxAt().y, held, 1e-3f);
    VR_EXPECT_OK(Play("release"));
    EXPECT_TRUE(body->IsDynamic());
    RunSeconds(1.5f);
    EXPECT_NEAR(BoxAt().y, UNDER_LIPS_Y, 0.03f);
}

TEST_F(Room010Test, DragKeepsTheHeightAndStaysBetweenTheWalls) {
    PullLever();
    eng::Camera* cam = eng::Camera::Main();
    auto fingerAt = [cam](float x) { return cam->WorldToScreenPoint({x, 0, 0}); };
    eng::Vec3 start = BoxAt();
    box->Hold();
    box->BeginDragAt(fingerAt(0));
    struct Step {
        float finger, x;
    };
    const Step steps[] = {
        {0.5f, start.x + 0.5f}, {3.0f, box->rightBounce}, {-1.0f, start.x - 1.0f}, {-5.0f, box->leftBounce}};
    for (const Step& s : steps) {
        SCOPED_TRACE("finger at " + std::to_string(s.finger));
        box->DragTo(fingerAt(s.finger));
        RunFrames(2);
        EXPECT_NEAR(BoxAt().x, s.x, 1e-3f);
        EXPECT_NEAR(BoxAt().y, start.y, 1e-3f);
        EXPECT_FLOAT_EQ(BoxAt().z, start.z);
    }
}

// Let go under a recess, the crate rises into it and presses that button; let go under a lip, it presses
// none.
TEST_F(Room010Test, CratePressesTheButtonOfTheRecessItRisesInto) {
    struct Case {
        float x;
        const char* on;
    };
    const Case cases[] = {{0.0f, ".x."}, {0.15f, ".x."}, {-0.15f, ".x."}, {0.3f, "..."},
                          {0.9f, "..."}, {-1.8f, "x.."}, {1.8f, "..x"},   {-2.15f, "..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE("let go at x " + std::to_string(c.x));
        PlaceRoom();
        PullLever();
        box->Hold();
        box->GetTransform().SetPosition({c.x, UNDER_LIPS_Y, BoxAt().z});
        RunFrames(2);
        EXPECT_EQ(On(), "...");
        box->Release();
        RunSeconds(1);
        EXPECT_EQ(On(), c.on);
        EXPECT_EQ(shakes, c.on == std::string("...") ? 0 : 1);
    }
}

// Buttons latch: green for good, through gravity switched back; the exit waits for the last of them.
TEST_F(Room010Test, ButtonsLatchAndTheExitWaitsForAllThree) {
    auto* level = room->GetComponent<LevelController>();
    Button("ButtonLeft")->SwitchOn();
    Button("ButtonLeft")->SwitchOn();
    Button("ButtonMiddle")->SwitchOn();
    EXPECT_EQ(shakes, 2);
    PullLever();
    PullLever();
    for (const char* name : {"ButtonLeft", "ButtonMiddle"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Button(name)->isOn);
        EXPECT_EQ(Find(ROOM + name)->GetComponent<eng::SpriteRenderer>()->GetPicture(),
                  Button(name)->greenButtonDrawable);
    }
    EXPECT_FALSE(level->IsOpening());
    Button("ButtonRight")->SwitchOn();
    EXPECT_TRUE(level->IsOpening());
    RunSeconds(1.5f);
    EXPECT_TRUE(level->isRoomOpened());
}

} // namespace
} // namespace vr::room010_test
