/*
 * Drives the game's keypad in the fixture's scene by tapping its key objects, and checks the
 * label, the sounds, the stored attempt and what the room is told. SetUp adds a room object whose
 * LevelKeyboardController holds the code and names the operation to run on success. Showing goes
 * through that controller, which hands its code to the keypad; Type then feeds keys, and the
 * keypad judges the attempt once it is as long as the code. The keypad has to be shown before Type
 * is used, because a hidden one refuses taps.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/KeyboardController.h"
#include "game/interaction/LevelKeyboardController.h"
#include "game/shell/GameManager.h"
#include "tests/game/GameFixture.h"

#include <cstdlib>
#include <filesystem>

namespace vr {
namespace {

/// Stands in for a room controller: counts the success operation the keypad runs by name.
class KeypadTestRoom : public eng::Component {
public:
    // Keeps counting for the life of the room, so CodesOfOddLengths sets it back to 0 before each
    // case.
    int opened = 0;
    void OnCodeAccepted() { ++opened; }
};

// Ends in a slash so that a key object's name can be appended directly.
constexpr const char* KEYS = "/Main/KeyboardWrapper/Overlay/Panel/Keys/";

class KeypadTest : public GameFixture {
protected:
    // These point at objects living in the scene and are not deleted here. Once CodeRoom is
    // destroyed, room and lock must not be used again, while keypad stays usable.
    KeyboardController* keypad = nullptr;
    LevelKeyboardController* lock = nullptr;
    KeypadTestRoom* room = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        // The success operation is given to the lock as a string, so the method has to be
        // registered under exactly that name.
        eng::Registry::Instance()
            .Add<KeypadTestRoom>("KeypadTestRoom")
            .Method("OnCodeAccepted", &KeypadTestRoom::OnCodeAccepted);
        eng::GameObject* wrapper = Find("KeyboardWrapper");
        ASSERT_NE(wrapper, nullptr);
        keypad = wrapper->GetComponent<KeyboardController>();
        ASSERT_NE(keypad, nullptr);
        eng::GameObject* go = engine->GetScene().CreateObject("CodeRoom");
        room = go->AddComponent<KeypadTestRoom>();
        lock = go->AddComponent<LevelKeyboardController>();
        // Four digits: the tests below count on an attempt being judged at the fourth key.
        lock->validPassword = "4071";
        lock->onValidPasswordEntered = "OnCodeAccepted";
        lock->onValidPasswordEnteredComponent = go;
        // One frame passes before the test body, by which time the lock is expected to have found
        // the keypad.
        RunFrames(1);
    }

    // Showing is a request that takes effect as frames run, so half a second passes before
    // anything is checked or tapped.
    void ShowKeypad() {
        lock->ShowKeyboard();
        RunSeconds(0.5f);
    }

    /// Taps each key in turn through the input path ("c" and "x" are the clear and close keys).
    void Type(const std::string& keys) {
        for (char k : keys) {
            // For example, "40x" taps Key4, Key0 and KeyClose.
            std::string name = k == 'c' ? "KeyClear" : k == 'x' ? "KeyClose" : std::string("Key") + k;
            VR_EXPECT_OK(Tap(KEYS + name));
        }
    }

    // Considers the parents' active state too. The lookup is used unchecked, so it has to find the
    // overlay even while it is inactive.
    bool OverlayShown() { return Find("/Main/KeyboardWrapper/Overlay")->ActiveInHierarchy(); }
};

TEST_F(KeypadTest, WiredIntoTheSceneHiddenUntilARoomShowsIt) {
    EXPECT_EQ(lock->controller.Get(), keypad);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(keypad->Visible());
    ShowKeypad();
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(keypad->Visible());
    // The code reaches the keypad on showing, so a changed lock->validPassword needs another
    // ShowKeyboard to count.
    EXPECT_EQ(keypad->validPassword, "4071");
}

// "407" is one digit short and is not judged. The "2" makes 4072, which fails and empties the
// attempt while the label still reads ERROR. Then "4" and "071" make 4071, and opened goes from 0
// to 1.
TEST_F(KeypadTest, ShortAttemptWaitsWrongCodeErrorsThenRightCodeOpensOnce) {
    ShowKeypad();
    Type("407");
    EXPECT_EQ(keypad->LabelText(), "407");
    EXPECT_EQ(room->opened, 0);
    Type("2");
    EXPECT_EQ(keypad->LabelText(), "ERROR");
    EXPECT_TRUE(Sounding(keypad->errorSound));
    EXPECT_EQ(keypad->currentPassword, "");
    EXPECT_EQ(room->opened, 0);
    Type("4");
    EXPECT_EQ(keypad->LabelText(), "4") << "the next key replaces the verdict";
    Type("071");
    EXPECT_EQ(room->opened, 1);
    EXPECT_EQ(keypad->LabelText(), "SUCCESS");
    EXPECT_TRUE(Sounding(keypad->successSound));
    EXPECT_TRUE(OverlayShown()) << "the room decides whether the keypad leaves";
}

// Eight keys make two attempts of four digits. No clear key is needed between them, since a
// verdict already empties the attempt.
TEST_F(KeypadTest, FailureCallbackRunsOnEveryWrongAttempt) {
    int failures = 0;
    ShowKeypad();
    eng::CallbackList onWrong;
    onWrong.AddListener([&failures]() { ++failures; });
    keypad->SetOnInvalidPasswordEntered(onWrong);
    Type("1111");
    Type("2222");
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(room->opened, 0);
}

TEST_F(KeypadTest, ClearAndCloseKeysBeepAndForgetTheAttempt) {
    ShowKeypad();
    Type("40");
    Type("c");
    EXPECT_EQ(keypad->LabelText(), "");
    EXPECT_EQ(keypad->currentPassword, "");
    EXPECT_TRUE(Sounding(keypad->tapSound));
    // Had "40" survived the clear, the first two keys here would complete 4040 and give an error.
    Type("4071");
    EXPECT_EQ(room->opened, 1) << "clear starts a fresh attempt";

    Type("40x");
    RunSeconds(0.5f);
    EXPECT_FALSE(keypad->Visible());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(keypad->currentPassword, "");
    EXPECT_TRUE(keypad->onValidPasswordEntered.Empty());
    ShowKeypad();
    EXPECT_EQ(keypad->LabelText(), "");
    // Had "40" survived closing, these keys would complete 4071 and the label would read SUCCESS.
    Type("71");
    EXPECT_EQ(keypad->LabelText(), "71") << "the partial attempt before closing is gone";
}

TEST_F(KeypadTest, TheBackKeyClosesItAsItsCloseKeyDoes) {
    ShowKeypad();
    Type("40");
    VR_EXPECT_OK(Play("key Escape"));
    RunSeconds(0.5f);
    EXPECT_FALSE(keypad->Visible());
    EXPECT_EQ(keypad->currentPassword, "");
    VR_EXPECT_OK(Play("expect inactive /Main/KeyboardWrapper/Overlay"));
}

TEST_F(KeypadTest, HiddenKeypadTakesNoTaps) {
    ShowKeypad();
    Type("x");
    RunSeconds(0.5f);
    // Two character pointers cannot be added, so the prefix is made a std::string first.
    auto result = Tap(std::string(KEYS) + "Key4");
    EXPECT_NE(result.status, ScriptRunner::Status::Ok);
    EXPECT_EQ(keypad->currentPassword, "");
}

TEST_F(KeypadTest, LatestOfShowAndHideInOneFrameWins) {
    lock->ShowKeyboard();
    // No frame runs between the two calls, so both requests are pending together and the later one
    // must decide.
    keypad->Hide();
    RunSeconds(0.5f);
    EXPECT_FALSE(OverlayShown());
    keypad->Hide(); // hiding a hidden keypad must not reopen it
    lock->ShowKeyboard();
    RunSeconds(0.5f);
    EXPECT_TRUE(OverlayShown());
    VR_EXPECT_OK(Tap(std::string(KEYS) + "Key4"));
    EXPECT_EQ(keypad->LabelText(), "4");
}

TEST_F(KeypadTest, GameManagerHidesTheKeypad) {
    ShowKeypad();
    Type("40");
    GameManager::Instance()->HideKeyboard();
    RunSeconds(0.5f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(keypad->currentPassword, "");
}

// The room's own HideKeyboard is its success operation, so the keypad is told to hide while it is
// still giving the verdict. The label must survive that, and the stored callback must be dropped.
// Showing through this second controller also puts its code "12" in force instead of "4071".
TEST_F(KeypadTest, RoomThatHidesOnSuccessLeavesWithTheVerdict) {
    eng::GameObject* go = engine->GetScene().CreateObject("HidingRoom");
    auto* hiding = go->AddComponent<LevelKeyboardController>();
    hiding->validPassword = "12";
    hiding->onValidPasswordEntered = "HideKeyboard";
    hiding->onValidPasswordEnteredComponent = go;
    RunFrames(1);
    hiding->ShowKeyboard();
    RunSeconds(0.5f);
    Type("12");
    EXPECT_FALSE(keypad->Visible());
    EXPECT_EQ(keypad->LabelText(), "SUCCESS");
    EXPECT_TRUE(keypad->onValidPasswordEntered.Empty());
}

TEST_F(KeypadTest, RoomDestroyedWhileShownOpensNothing) {
    ShowKeypad();
    // The lock sits on the same object and goes with it. The keypad still has the code and judges
    // 4071 as right, but the callback's target is gone and calling it must do no harm.
    room->GetGameObject().Destroy();
    RunFrames(1);
    Type("4071");
    EXPECT_EQ(keypad->LabelText(), "SUCCESS");
}

TEST_F(KeypadTest, CodesOfOddLengths) {
    // The typed string uses the letters of Type, label is the text after the last key, and opened
    // counts successes within the case.
    struct Case {
        std::string code, typed, label;
        int opened;
    };
    // In the last case the clear matters: without it the second 9 would complete "99" and fail,
    // and the final 0 would start a new attempt.
    const Case cases[] = {
        {"", "7", "ERROR", 0},    // an empty code compares at the first key
        {"5", "5", "SUCCESS", 1}, // one key is enough
        {"123", "9123", "3", 0},  // more digits than the code: the first three fail, the fourth starts anew
        {"123", "1239", "9", 1},  // a key after the verdict starts the next attempt
        {"90", "9c90", "SUCCESS", 1},
    };
    for (const Case& c : cases) {
        room->opened = 0;
        lock->validPassword = c.code;
        // The show follows in the same frame and wins; it is what brings the new code to the
        // keypad.
        keypad->Hide();
        ShowKeypad();
        Type(c.typed);
        EXPECT_EQ(keypad->LabelText(), c.label) << "code '" << c.code << "' typed " << c.typed;
        EXPECT_EQ(room->opened, c.opened) << "code '" << c.code << "' typed " << c.typed;
    }
}

TEST_F(KeypadTest, OpenKeypadScreenshot) {
    ShowKeypad();
    Type("40");
    const char* dir = std::getenv("VR_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "set VR_SHOT_DIR to keep a picture of the open keypad";
    std::string path = (std::filesystem::path(dir) / "keypad.png").string();
    std::string error;
    ASSERT_TRUE(engine->GetRenderer().Screenshot(path, &error)) << error;
    // The file is looked for only after two more frames, so the picture need not be written inside
    // the Screenshot call.
    RunFrames(2);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace vr
