#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/KeyboardController.h"
#include "game/rooms/room051/Level051Safe.h"
#include "game/rooms/room051/Level51Scaner.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room051_test {
namespace {

constexpr const char* KEYS = "/Main/KeyboardWrapper/Overlay/Panel/Keys/";
constexpr const char* CARD = "Safe/Opened/Card";

/// Room 51 as it starts: the painting on its nail, the safe shut with the card inside, the scanner dark.
class Room051Test : public RoomFixture {
protected:
    Room051Test() : RoomFixture("051") {}

    Level051Safe* safe = nullptr;
    Level51Scaner* scanner = nullptr;
    KeyboardController* keypad = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        safe = Part("Safe")->GetComponent<Level051Safe>();
        scanner = Part("Scanner")->GetComponent<Level51Scaner>();
        keypad = Find("KeyboardWrapper")->GetComponent<KeyboardController>();
        ASSERT_TRUE(safe && scanner && keypad);
        Item(CARD);
    }

    /// Taps each key of the code keypad in turn through the input path ("c" clears, "x" closes).
    void Type(const std::string& keys) {
        for (char k : keys) {
            const std::string key = k == 'x' ? "KeyClose" : k == 'c' ? "KeyClear" : std::string("Key") + k;
            VR_EXPECT_OK(Tap(KEYS + key));
        }
    }
    void TapSafe() {
        VR_EXPECT_OK(Tap(rootPath + "/Safe/Closed"));
        RunSeconds(0.6f);
    }
    /// Opens the safe with its code and puts the card into the bar.
    void TakeCard() {
        TapSafe();
        Type("7294");
        RunSeconds(0.6f);
        ASSERT_TRUE(safe->Opened());
        VR_EXPECT_OK(Play("pick " + rootPath + "/" + CARD));
        ASSERT_TRUE(InBar(CARD));
    }
};

// The safe opens for its own code only, and only once: a wrong code and a closed keypad leave it shut; the
// right code opens it, and from then on it brings up no keypad and never swings open (or creaks) again.
TEST_F(Room051Test, SafeOpensOnceForItsCode) {
    TapSafe();
    ASSERT_TRUE(keypad->Visible());
    Type("7295");
    EXPECT_EQ(keypad->LabelText(), KeyboardController::ERROR_TEXT);
    Type("72x");
    RunSeconds(0.6f);
    EXPECT_FALSE(keypad->Visible());
    EXPECT_FALSE(safe->Opened());
    EXPECT_TRUE(Part("Safe/Closed")->ActiveSelf());

    TapSafe();
    Type("94"); // the closed keypad forgot "72": "94" alone is no code
    EXPECT_FALSE(safe->Opened());
    Type("c7294");
    EXPECT_TRUE(safe->Opened());
    EXPECT_FALSE(keypad->Visible());
    EXPECT_FALSE(Part("Safe/Closed")->ActiveSelf());
    EXPECT_TRUE(Part("Safe/Opened")->ActiveSelf());
    RunSeconds(2); // the creak and the jingle die away
    EXPECT_EQ(completed, 0);

    VR_EXPECT_OK(Tap(rootPath + "/Safe"));
    RunSeconds(0.6f);
    EXPECT_FALSE(keypad->Visible());
    safe->OpenSafe(); // as if the code were taken twice
    RunSeconds(0.4f);
    EXPECT_EQ(SoundingCount(safe->openSound), 0);
    EXPECT_TRUE(Part("Safe/Opened")->ActiveSelf());
    EXPECT_FALSE(keypad->Visible());
}

// The scanner answers only the selected card, once: a bare tap and the card left unselected do nothing; the
// card opens the exit, is used up and beeps once, and later taps neither beep nor complete the room again.
TEST_F(Room051Test, ScannerReadsTheCardOnce) {
    TakeCard();
    VR_EXPECT_OK(Tap(rootPath + "/Scanner"));
    RunSeconds(0.3f);
    EXPECT_FALSE(scanner->Accepted());
    EXPECT_TRUE(InBar(CARD));

    Select("Card");
    VR_EXPECT_OK(Tap(rootPath + "/Scanner"));
    EXPECT_TRUE(scanner->Accepted());
    EXPECT_TRUE(Part("Scanner/Lamp")->ActiveSelf());
    RunFrames(2);
    EXPECT_EQ(SoundingCount(scanner->sound), 1);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Item(CARD), nullptr);

    RunSeconds(1);
    VR_EXPECT_OK(Tap(rootPath + "/Scanner"));
    RunFrames(2);
    EXPECT_EQ(SoundingCount(scanner->sound), 0);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
}

// An exit already opening (a skipped or otherwise solved room) leaves the card in the bar: the scanner
// neither lights nor uses it up.
TEST_F(Room051Test, ScannerIgnoresTheCardOnceTheExitOpens) {
    TakeCard();
    level->OpenRoom();
    Select("Card");
    VR_EXPECT_OK(Tap(rootPath + "/Scanner"));
    RunSeconds(1.5f);
    EXPECT_FALSE(scanner->Accepted());
    EXPECT_FALSE(Part("Scanner/Lamp")->ActiveSelf());
    EXPECT_TRUE(InBar(CARD));
    EXPECT_EQ(completed, 1);
}

// The hints follow the player: the painting, the code, the card, the scanner, the exit; a safe opened by a
// lucky guess skips the painting and the code.
TEST_F(Room051Test, HintsFollowTheWayThrough) {
    EXPECT_EQ(NextHint(), "SlidePicture");
    VR_EXPECT_OK(Tap(rootPath + "/Picture"));
    RunSeconds(0.8f);
    EXPECT_EQ(NextHint(), "EnterCode");
    TakeCard();
    EXPECT_EQ(NextHint(), "UseCard");
    Select("Card");
    VR_EXPECT_OK(Tap(rootPath + "/Scanner"));
    RunSeconds(1.5f);
    EXPECT_EQ(NextHint(), "TapExit");
}

TEST_F(Room051Test, HintsSkipThePaintingOnceTheSafeIsOpen) {
    TapSafe();
    Type("7294");
    RunSeconds(0.6f);
    EXPECT_EQ(NextHint(), "PickCard");
}

} // namespace
} // namespace vr::room051_test
