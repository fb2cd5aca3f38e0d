#include "RoomFixture.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/help/Hint.h"
#include "game/rooms/room044/Level044Button.h"
#include "game/rooms/room044/Level044Controller.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room044_test {
namespace {

/// Room 44 placed as the loader places it, counting the shakes it asks for.
class Room044Test : public RoomFixture {
protected:
    Room044Test() : RoomFixture("044") {}

    Level044Controller* lock = nullptr;
    int shakes = 0;

    void SetUp() override {
        RoomFixture::SetUp();
        lock = room->GetComponent<Level044Controller>();
        ASSERT_NE(lock, nullptr);
        ASSERT_EQ(Level044Controller::Instance(), lock);
        ASSERT_EQ(lock->validPassword, "8462");
        Item("Cabinet/Rag");
        engine->Bus().Subscribe<ShakeSceneEvent>(this, [this](const ShakeSceneEvent&) { ++shakes; });
    }

    /// Taps the button of digit `d` through the input path and lets its cap settle.
    void Press(char d) {
        VR_EXPECT_OK(Tap(rootPath + "/Keys/Key" + std::string(1, d) + "/Button"));
        RunSeconds(0.1f);
    }
    void PressAll(const std::string& digits) {
        for (char d : digits)
            Press(d);
    }
    eng::Transform& Cap(char d) { return Part("Keys/Key" + std::string(1, d))->GetTransform(); }
    /// The click every button plays.
    std::shared_ptr<eng::AudioClip> TapSound() {
        return Part("Keys/Key1/Button")->GetComponent<Level044Button>()->tapSound;
    }
};

// A digit that departs from the code is refused at once with the buzz and one shake, and the next digit
// counts as the first again; digits that follow the code wait for more. None of it opens the exit, and every
// cap that was pressed, even twice in a row, settles back at its own size.
TEST_F(Room044Test, WrongDigitStartsTheCodeOverAtOnce) {
    struct Case {
        const char* presses;
        const char* left;
        int shakes;
    };
    for (Case c : {Case{"1", "", 1}, Case{"84", "84", 0}, Case{"841", "", 1}, Case{"8418", "8", 1},
                   Case{"88", "", 1}, Case{"846", "846", 0}, Case{"8464", "", 1}}) {
        SCOPED_TRACE(c.presses);
        lock->currentPassword.clear();
        shakes = 0;
        PressAll(c.presses);
        EXPECT_EQ(lock->currentPassword, c.left);
        EXPECT_EQ(shakes, c.shakes);
        EXPECT_EQ(Sounding(lock->errorSound), c.shakes > 0);
        EXPECT_FALSE(lock->complete);
        EXPECT_FALSE(level->IsOpening());
        RunSeconds(0.6f);
        for (char d : std::string(c.presses)) {
            eng::Vec3 s = Cap(d).LocalScale();
            EXPECT_NEAR(s.x, 1, 1e-4) << d;
            EXPECT_NEAR(s.y, 1, 1e-4) << d;
        }
    }
    EXPECT_EQ(completed, 0);
}

// The whole code, started again after a wrong first digit, opens the exit once. From then on a button neither
// enters its digit, nor clicks, nor wobbles, nor shakes the room, also while the leaves still slide; nor do
// calls from data.
TEST_F(Room044Test, WholeCodeOpensTheExitOnceAndTheButtonsGoDead) {
    PressAll("18462");
    EXPECT_EQ(shakes, 1);
    shakes = 0;
    ASSERT_TRUE(lock->complete);
    ASSERT_TRUE(level->IsOpening());
    EXPECT_TRUE(Sounding(lock->successSound));
    RunSeconds(0.5f);
    ASSERT_FALSE(level->isRoomOpened()) << "the leaves should still be sliding";
    ASSERT_FALSE(Sounding(TapSound()));

    for (char d : std::string("15")) {
        VR_EXPECT_OK(Tap(rootPath + "/Keys/Key" + std::string(1, d) + "/Button"));
        EXPECT_EQ(eng::tw::Kill(&Cap(d)), 0) << "cap " << d << " wobbles";
        EXPECT_FALSE(Sounding(TapSound())) << d;
    }
    lock->EnterCharacter("1");
    lock->ClearPassword();
    lock->OnSuccess();
    EXPECT_EQ(lock->currentPassword, "8462");
    EXPECT_EQ(shakes, 0);
    EXPECT_FALSE(Sounding(lock->errorSound));

    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    Press('8');
    lock->OnSuccess();
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(shakes, 0);
}

// The code lock of a room being left no longer takes digits, and once it is gone nothing points at it; the
// room loaded again gets a lock of its own that starts empty, and its buttons reach it.
TEST_F(Room044Test, ReloadedRoomHasItsOwnLock) {
    PressAll("84");
    room->Destroy();
    EXPECT_EQ(Level044Controller::Instance(), nullptr) << "a room marked for destruction still counts";
    eng::GameObject* again = PlaceRoomTemplate(templatePath);
    ASSERT_NE(again, nullptr);
    auto* fresh = again->GetComponent<Level044Controller>();
    EXPECT_EQ(Level044Controller::Instance(), fresh);
    RunFrames(2);
    EXPECT_EQ(Level044Controller::Instance(), fresh);
    EXPECT_TRUE(fresh->currentPassword.empty());

    room = again;
    level = again->GetComponent<LevelController>();
    PressAll("846");
    EXPECT_EQ(fresh->currentPassword, "846");
    Press('2');
    EXPECT_TRUE(fresh->complete);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);

    again->Destroy();
    RunFrames(2);
    EXPECT_EQ(Level044Controller::Instance(), nullptr);
    room = nullptr;
}

// The hints follow the room: the cabinet, the cloth, the mirror, the code, the exit. The code's step starts
// the code over when it shows, so digits pressed before it do not spoil the hint's own; a code entered before
// the mirror is wiped leaves only the exit's step.
TEST_F(Room044Test, HintsFollowTheRoomAndTheCodeStepStartsOver) {
    EXPECT_EQ(NextHint(), "OpenCabinet");
    VR_EXPECT_OK(Tap(rootPath + "/Cabinet/Door"));
    RunSeconds(0.4f);
    EXPECT_EQ(NextHint(), "TakeRag");
    VR_EXPECT_OK(Play("pick " + rootPath + "/Cabinet/Rag"));
    EXPECT_EQ(NextHint(), "WipeMirror");
    VR_EXPECT_OK(Play("use Rag on " + rootPath + "/Mirror"));
    RunSeconds(1.3f);
    EXPECT_FALSE(Part("Mirror/Fog")->ActiveSelf());
    EXPECT_EQ(NextHint(), "EnterCode");

    PressAll("84");
    Part("Hints/EnterCode")->GetComponent<Hint>()->Show();
    EXPECT_EQ(lock->currentPassword, "");
    PressAll("8462");
    RunFrames(3);
    EXPECT_FALSE(Part("Hints/EnterCode")->GetComponent<Hint>()->Visible());
    RunSeconds(1.5f);
    EXPECT_EQ(NextHint(), "TapExit");
}

TEST_F(Room044Test, CodeEnteredBeforeTheMirrorIsWipedLeavesOnlyTheExitStep) {
    PressAll("8462");
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(OfferedHints(), "TapExit");
}

} // namespace
} // namespace vr::room044_test
