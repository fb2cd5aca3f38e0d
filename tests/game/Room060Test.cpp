#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room060/Level060Controller.h"
#include "game/rooms/room060/Level060Parrot.h"
#include "game/shell/Events.h"
#include "game/shell/room/LevelController.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room060_test {
namespace {

/// Room 60 placed as the loader places it, counting the shakes it asks for.
class Room060Test : public RoomFixture {
protected:
    Room060Test() : RoomFixture("060") {}

    Level060Controller* melody = nullptr;
    int shakes = 0;

    void SetUp() override {
        RoomFixture::SetUp();
        melody = room->GetComponent<Level060Controller>();
        ASSERT_NE(melody, nullptr);
        engine->Bus().Subscribe<ShakeSceneEvent>(this, [this](const ShakeSceneEvent&) { ++shakes; });
    }

    std::string ParrotPath(int i) { return rootPath + "/Parrot" + std::to_string(i); }
    /// Taps parrot `symbol` ('0' to '3') through the input path.
    void Call(char symbol) {
        VR_EXPECT_OK(Tap(ParrotPath(symbol - '0')));
        RunFrames(2);
    }
    void Calls(const std::string& symbols) {
        for (char s : symbols)
            Call(s);
    }
    /// The parrots shown singing right now, as their symbols.
    std::string Singing() {
        std::string s;
        for (int i = 0; i < 4; ++i)
            if (Part("Parrot" + std::to_string(i) + "/Sign")->ActiveSelf()) s += char('0' + i);
        return s;
    }
    int SuccessesSounding() { return SoundingCount(melody->successSound); }
    bool Lit(int lamp) { return Part("Board/Lamp" + std::to_string(lamp) + "/On")->ActiveSelf(); }
};

// The code is the melody the parrots sing, and the linter holds each parrot to its symbol and its controller.
TEST_F(Room060Test, CodeIsTheMelodyAndTheLinterHoldsTheParrotsToIt) {
    EXPECT_EQ(melody->validPassword, "0123120231");
    std::vector<std::string> problems;
    melody->CheckParrots(problems);
    EXPECT_TRUE(problems.empty()) << problems.front();

    melody->Parrot(2)->symbol = "3";
    melody->parrot03 = nullptr;
    melody->CheckParrots(problems);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "parrot02: its symbol is '3', not '2'");
    EXPECT_EQ(problems[1], "parrot03: missing");
}

// The button plays the ten calls in the melody's order, each parrot singing for half a second; meanwhile taps
// on the parrots and on the button are ignored, and the entry made before it is emptied.
TEST_F(Room060Test, MelodySingsTheCodeAndIgnoresTapsMeanwhile) {
    Calls("01");
    ASSERT_EQ(melody->currentPassword, "01");
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(rootPath + "/PlayButton"));
    EXPECT_TRUE(melody->locked);
    EXPECT_EQ(melody->currentPassword, "");

    std::string heard;
    std::string last;
    int longest = 0, run = 0;
    for (int frame = 0; frame < 60 * 7; ++frame) {
        if (frame == 20) Call('3');
        if (frame == 80) VR_EXPECT_OK(Tap(rootPath + "/PlayButton"));
        const std::string now = Singing();
        ASSERT_LE(now.size(), 1u) << "two parrots at once at frame " << frame;
        if (!now.empty() && now != last) heard += now;
        run = now.empty() ? 0 : (now == last ? run + 1 : 1);
        longest = std::max(longest, run);
        last = now;
        RunFrames(1);
    }
    EXPECT_EQ(heard, melody->validPassword);
    EXPECT_NEAR(longest, 30, 2) << "each call shows for half a second";
    EXPECT_FALSE(melody->locked);
    EXPECT_EQ(melody->currentPassword, "");
    EXPECT_EQ(shakes, 0);
    Call('0');
    EXPECT_EQ(melody->currentPassword, "0");
}

// A wrong call empties the entry and shakes the room once, and the next call counts as the first.
TEST_F(Room060Test, WrongCallStartsTheEntryOver) {
    struct Case {
        std::string calls;
        std::string left;
        int shakes;
    };
    const Case cases[] = {
        {"1", "", 1},          {"0", "0", 0},  {"00", "", 1}, {"012312023", "012312023", 0},
        {"0123120230", "", 1}, {"20", "0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        melody->currentPassword.clear();
        shakes = 0;
        Calls(c.calls);
        EXPECT_EQ(melody->currentPassword, c.left);
        EXPECT_EQ(shakes, c.shakes);
        for (int lamp = 0; lamp < 10; ++lamp)
            EXPECT_EQ(Lit(lamp), size_t(lamp) < c.left.size()) << lamp;
    }
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(level->IsOpening());
}

// The melody opens the exit once. Entry goes on afterwards: a further call makes it longer than the code, so
// it is emptied with a shake, and the melody entered again neither plays the success nor opens the room
// again.
TEST_F(Room060Test, MelodyOpensTheExitOnceAndEntryAfterwardsOnlyShakes) {
    Calls(melody->validPassword);
    EXPECT_TRUE(melody->IsSolved());
    EXPECT_TRUE(level->IsOpening());
    EXPECT_EQ(SuccessesSounding(), 1);
    Call('1');
    EXPECT_EQ(melody->currentPassword, "");
    EXPECT_EQ(shakes, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);

    Calls(melody->validPassword);
    EXPECT_EQ(melody->currentPassword, melody->validPassword);
    EXPECT_EQ(SuccessesSounding(), 0);
    EXPECT_EQ(shakes, 1);
    Call('0');
    EXPECT_EQ(melody->currentPassword, "");
    EXPECT_EQ(shakes, 2);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(level->isRoomOpened());
}

// A parrot sings its own call only while the player's sound switch is on.
TEST_F(Room060Test, ParrotCallFollowsTheSoundSwitch) {
    auto* source = Part("Parrot2")->GetComponent<eng::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->IsPlaying()) << "the call must not play on its own";
    AudioManager::Instance()->SetSoundEnabled(false);
    Call('2');
    EXPECT_EQ(Singing(), "2");
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.6f);
    AudioManager::Instance()->SetSoundEnabled(true);
    Call('2');
    EXPECT_TRUE(source->IsPlaying());
}

} // namespace
} // namespace vr::room060_test
