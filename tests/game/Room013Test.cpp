#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AnimationPlaySound.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/KeyboardController.h"
#include "game/rooms/room013/Level013Keyboard.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room013_test {
namespace {

std::string At(const char* rest) {
    std::string path = "/Main/SceneContainer/Rooms/Room013/";
    path.append(rest);
    return path;
}

constexpr const char* KEYS = "/Main/KeyboardWrapper/Overlay/Panel/Keys/";

/// Room 13 placed as the loader places it, with a count of the completions it publishes.
class Room013Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room013TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level013Keyboard* lock = nullptr;
    KeyboardController* keypad = nullptr;
    int completed = 0;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room013/room013.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        lock = Find(At("Keypad"))->GetComponent<Level013Keyboard>();
        keypad = Find("KeyboardWrapper")->GetComponent<KeyboardController>();
        engine->Bus().Subscribe<OnLevelCompletedEvent>(this,
                                                       [this](const OnLevelCompletedEvent&) { ++completed; });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    /// Taps each key of the code keypad in turn through the input path ("x" is the close key).
    void Type(const std::string& keys) {
        for (char k : keys)
            VR_EXPECT_OK(Tap(KEYS + (k == 'x' ? std::string("KeyClose") : std::string("Key") + k)));
    }
    void ShowKeypad() {
        VR_EXPECT_OK(Tap(At("Keypad")));
        RunSeconds(0.6f);
    }
};

// The lock takes the room's code once: afterwards the wall keypad no longer brings up the code keypad, so the
// code cannot be typed again, the success jingle does not repeat and the room completes only once.
TEST_F(Room013Test, CodeTakenOnceThenTheLockStaysQuiet) {
    ShowKeypad();
    ASSERT_TRUE(keypad->Visible());
    Type("1234");
    EXPECT_EQ(keypad->LabelText(), KeyboardController::ERROR_TEXT);
    EXPECT_FALSE(lock->CodeAccepted());
    Type("3816");
    EXPECT_TRUE(lock->CodeAccepted());
    EXPECT_FALSE(keypad->Visible());
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(room->GetComponent<LevelController>()->isRoomOpened());
    RunSeconds(2); // let the jingle and the slide sound die away

    VR_EXPECT_OK(Tap(At("Keypad")));
    EXPECT_FALSE(keypad->Visible());
    EXPECT_EQ(SoundingCount(keypad->showSound), 0);
    RunSeconds(0.6f);
    EXPECT_FALSE(Find("/Main/KeyboardWrapper/Overlay")->ActiveInHierarchy());

    // Even if the success operation ran again, nothing would happen twice.
    lock->OnKeyboardValidPasswordEntered();
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(keypad->Visible());
}

// A guess left half-typed and closed is forgotten; the lock works as before afterwards.
TEST_F(Room013Test, ClosedKeypadForgetsTheAttempt) {
    ShowKeypad();
    Type("38x");
    RunSeconds(0.6f);
    EXPECT_FALSE(keypad->Visible());
    ShowKeypad();
    Type("16");
    EXPECT_FALSE(lock->CodeAccepted());
    Type("38");
    EXPECT_FALSE(lock->CodeAccepted()); // "1638": wrong
    Type("3816");
    EXPECT_TRUE(lock->CodeAccepted());
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
}

// The drawer slides out once: later taps neither replay its sound nor take it out of the open state, and the
// magnifying glass can only be taken once it lies in the open drawer.
TEST_F(Room013Test, DrawerOpensOnce) {
    eng::GameObject* magnifier = Find(At("Desk/Magnifier"));
    auto* desk = Find(At("Desk"))->GetComponent<eng::Animator>();
    auto drawerSound = Find(At("Desk"))->GetComponent<AnimationPlaySound>()->sound00;
    EXPECT_FALSE(magnifier->ActiveSelf());
    VR_EXPECT_OK(Tap(At("Desk/Drawer")));
    RunFrames(2);
    EXPECT_EQ(SoundingCount(drawerSound), 1);
    RunSeconds(1);
    EXPECT_EQ(desk->CurrentStateName(), "Open");
    EXPECT_TRUE(magnifier->ActiveSelf());
    EXPECT_EQ(SoundingCount(drawerSound), 0);
    VR_EXPECT_OK(Tap(At("Desk/Drawer")));
    RunFrames(2);
    EXPECT_EQ(SoundingCount(drawerSound), 0);
    RunSeconds(1);
    EXPECT_EQ(desk->CurrentStateName(), "Open");
}

} // namespace
} // namespace vr::room013_test
