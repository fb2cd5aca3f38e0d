#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room040/Level040Button.h"
#include "game/rooms/room040/Level040Controller.h"

#include <fmt/format.h>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room040_test {
namespace {

/// Room 40 as the loader places it: five lamps, 4 and 5 lit.
class Room040Test : public RoomFixture {
protected:
    Room040Test() : RoomFixture("040") {}

    Level040Controller* board = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        board = Part("Board")->GetComponent<Level040Controller>();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->buttons.size(), 5u);
    }

    Level040Button* Lamp(int n) { return board->buttons[size_t(n - 1)].Get(); }
    /// Taps lamp `n` (1 to 5, from the left) through the input path; `settle` lets its fades end.
    void TapLamp(int n, bool settle = true) {
        VR_EXPECT_OK(Tap(fmt::format("{}/Board/Lamp{}", rootPath, n)));
        if (settle) RunSeconds(0.6f);
    }
    /// The lamps' switches and glows, as "1" for lit and "0" for dark, lamp 1 first; a glow half-way shows
    /// as "~".
    std::string Lit() {
        std::string s;
        for (int n = 1; n <= 5; ++n) {
            const float a = Lamp(n)->light->GetComponent<eng::SpriteRenderer>()->GetColor().a;
            const char glow = a > 0.99f ? '1' : a < 0.01f ? '0' : '~';
            if (glow != (Lamp(n)->IsActivated() ? '1' : '0') && glow != '~')
                return "switch and glow disagree";
            s += glow;
        }
        return s;
    }
    bool Taking() {
        for (int n = 1; n <= 5; ++n)
            if (!Lamp(n)->Enabled()) return false;
        return true;
    }
};

// A tap switches its own lamp and the lamps wired to it, and no further: lamp 2 is wired to 4 and 5, and 4 to
// 1 and 3, yet a tap on 2 leaves 1 and 3 alone. Two links switch three lamps.
TEST_F(Room040Test, ATapSwitchesItsLampAndItsLinksOnly) {
    ASSERT_EQ(Lit(), "00011");
    const std::pair<int, std::string> cases[] = {
        {1, "10010"}, {2, "01000"}, {3, "00111"}, {4, "10101"}, {5, "00110"},
    };
    for (const auto& [lamp, after] : cases) {
        SCOPED_TRACE(lamp);
        TapLamp(lamp);
        EXPECT_EQ(Lit(), after);
        EXPECT_TRUE(Taking());
        TapLamp(lamp); // a second tap undoes the first
        EXPECT_EQ(Lit(), "00011");
    }
    EXPECT_EQ(completed, 0);
}

// From the tap until its fades end no lamp takes a tap; then they all do again.
TEST_F(Room040Test, LampsTakeNoTapsWhileTheyFade) {
    TapLamp(2, false);
    EXPECT_FALSE(Taking());
    RunSeconds(0.3f);
    EXPECT_EQ(Lit(), "0~0~~");
    TapLamp(1, false);
    TapLamp(2, false);
    RunSeconds(0.3f);
    EXPECT_EQ(Lit(), "01000");
    EXPECT_TRUE(Taking());
}

// The last tap lights three lamps whose fades end in the same frame: the success sound plays once, the room
// completes once, and the lamps then take no taps, nor does the board switch, reset or unlock from data.
TEST_F(Room040Test, TheLastTapLightsThreeLampsAndSucceedsOnce) {
    for (int lamp : {4, 5, 3})
        TapLamp(lamp);
    EXPECT_EQ(Lit(), "10100");
    TapLamp(2, false);
    RunSeconds(0.45f);
    EXPECT_FALSE(board->IsSolved());
    EXPECT_EQ(SoundingCount(board->successSound), 0);
    RunSeconds(0.1f);
    EXPECT_TRUE(board->IsSolved());
    EXPECT_EQ(Lit(), "11111");
    EXPECT_EQ(SoundingCount(board->successSound), 1);
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(Lamp(n)->GetComponent<eng::Collider2D>()->Enabled()) << n;

    board->CheckPuzzle();
    board->Unlock();
    board->ResetPuzzle();
    Lamp(3)->SwitchState(true);
    TapLamp(1, false);
    RunFrames(2);
    EXPECT_EQ(SoundingCount(board->successSound), 1);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Lit(), "11111");
    EXPECT_FALSE(Taking());
}

// A reset in the middle of a fade puts every lamp back as the room began, at once, and the board takes taps
// again although the fade it cut short never ends.
TEST_F(Room040Test, AResetMidFadeRestoresTheStartAndUnlocks) {
    TapLamp(4);
    TapLamp(2, false);
    RunSeconds(0.2f);
    board->ResetPuzzle();
    EXPECT_EQ(Lit(), "00011");
    EXPECT_TRUE(Taking());
    RunSeconds(0.5f);
    EXPECT_EQ(Lit(), "00011");
    TapLamp(3);
    EXPECT_EQ(Lit(), "00111");
}

// Whatever the board shows, the hint offered is a lamp whose tap the board still needs (the one set of taps
// that lights it all from here), and following the hints lights the board.
TEST_F(Room040Test, TheHintAlwaysNamesANeededTap) {
    auto needed = [this] {
        // The lamps to tap: the one set of buttons whose switches add up to the dark lamps.
        for (int taps = 0; taps < 32; ++taps) {
            std::string lit = Lit();
            for (int n = 1; n <= 5; ++n) {
                if (!(taps >> (n - 1) & 1)) continue;
                auto flip = [&lit](int m) { lit[size_t(m - 1)] = lit[size_t(m - 1)] == '1' ? '0' : '1'; };
                flip(n);
                for (auto& linked : Lamp(n)->linkedButtons)
                    for (int m = 1; m <= 5; ++m)
                        if (Lamp(m) == linked.Get()) flip(m);
            }
            if (lit == "11111") return taps;
        }
        return -1;
    };
    // Wander off the way first: 1, 3, 1, 5, then follow the hints.
    for (int lamp : {1, 3, 1, 5}) {
        TapLamp(lamp);
        const std::string hint = NextHint();
        ASSERT_EQ(hint.rfind("TapLamp", 0), 0u) << hint;
        const int n = hint.back() - '0';
        EXPECT_TRUE(needed() >> (n - 1) & 1) << Lit() << ": the hint names lamp " << n;
    }
    for (int step = 0; step < 5 && !board->IsSolved(); ++step) {
        const std::string hint = NextHint();
        ASSERT_EQ(hint.rfind("TapLamp", 0), 0u) << hint;
        const int n = hint.back() - '0';
        EXPECT_TRUE(needed() >> (n - 1) & 1) << Lit() << ": the hint names lamp " << n;
        TapLamp(n);
    }
    EXPECT_TRUE(board->IsSolved());
    RunSeconds(1.2f);
    EXPECT_EQ(NextHint(), "TapExit");
}

} // namespace
} // namespace vr::room040_test
