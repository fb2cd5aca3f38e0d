#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room033/Level033Cell.h"
#include "game/rooms/room033/Level033MiniController.h"

#include <functional>
#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room033_test {
namespace {

/// The room's pairs, by card index: the first quarter (cards 0-2) holds no pair.
constexpr int kPairs[6][2] = {{0, 5}, {1, 7}, {2, 9}, {3, 8}, {4, 11}, {6, 10}};

/// Room 33 with its card panel brought up by a tap on the table.
class Room033Test : public RoomFixture {
protected:
    Room033Test() : RoomFixture("033") {}

    Level033MiniController* panel = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        panel = Part("Panel")->GetComponent<Level033MiniController>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->cells.size(), 12u);
        VR_EXPECT_OK(Tap(rootPath + "/CardTable"));
        RunSeconds(0.6f);
        ASSERT_TRUE(panel->GetGameObject().ActiveSelf());
    }

    Level033Cell* Card(int i) { return panel->cells[size_t(i)].Get(); }
    void TapCard(int i) { VR_EXPECT_OK(Tap(rootPath + "/Panel/Card" + std::to_string(i))); }
    bool Tappable(int i) { return Card(i)->GetComponent<eng::Collider2D>()->Enabled(); }
    int FixedCount() {
        int n = 0;
        for (int i = 0; i < 12; ++i)
            n += Card(i)->IsFixed() ? 1 : 0;
        return n;
    }
    /// Turns the pair the player finds, and lets both cards settle.
    void FindPair(const int (&pair)[2]) {
        TapCard(pair[0]);
        RunSeconds(0.5f);
        TapCard(pair[1]);
        RunSeconds(0.5f);
    }
};

// A face-up card and every card while one is turning ignore taps; two different cards each turn back with the
// turn sound, after which both take taps again.
TEST_F(Room033Test, TapsWhileTurningOrOnFaceUpCardsDoNothing) {
    TapCard(0);
    EXPECT_TRUE(Card(0)->IsTurning());
    TapCard(1);
    RunSeconds(0.5f);
    EXPECT_TRUE(Card(0)->faceSide);
    EXPECT_FALSE(Card(1)->faceSide) << "tapped while the first card turned";
    EXPECT_EQ(panel->openedCell.Get(), Card(0));
    TapCard(0);
    EXPECT_FALSE(Card(0)->IsTurning()) << "a face-up card does not turn back on a tap";

    TapCard(1);
    RunSeconds(0.45f); // the second card is up; the pair waits 0.2 s and starts turning back
    EXPECT_TRUE(Card(0)->IsTurning() && Card(1)->IsTurning());
    EXPECT_GE(SoundingCount(panel->openCellSound), 2) << "each card of the pair sounds as it turns back";
    EXPECT_EQ(panel->openedCell.Get(), nullptr);
    RunSeconds(0.6f);
    EXPECT_FALSE(Card(0)->faceSide || Card(1)->faceSide);
    EXPECT_FALSE(Card(0)->icon->ActiveSelf() || Card(1)->icon->ActiveSelf());
    EXPECT_FALSE(panel->IsLocked());
    FindPair(kPairs[0]);
    EXPECT_TRUE(Card(0)->IsFixed() && Card(5)->IsFixed());
}

// Both cards of the last pair end their shake and ask the panel to check; the open sound, the panel's shrink
// and the exit happen once, and the solved panel and room take no more.
TEST_F(Room033Test, LastPairOpensTheExitOnce) {
    for (int p = 0; p < 5; ++p)
        FindPair(kPairs[p]);
    EXPECT_FALSE(panel->IsSolved());
    EXPECT_EQ(SoundingCount(panel->openSound), 0);
    FindPair(kPairs[5]);
    RunSeconds(0.5f); // both cards' shakes have ended
    EXPECT_TRUE(panel->IsSolved());
    EXPECT_EQ(SoundingCount(panel->openSound), 1);
    panel->CheckCombination();
    panel->Solve100();
    EXPECT_EQ(SoundingCount(panel->openSound), 1);
    RunSeconds(2);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(level->isRoomOpened());
}

// A solve started while the player has a card face up, a card turning or a wrong pair turning back first
// lets the table settle and turns the stray card back, so every pair it turns is a real pair: Solve50 leaves
// exactly the first quarter's pairs fixed and the rest face down and tappable, Solve100 opens the exit.
TEST_F(Room033Test, SolveWithCardsOpenStillPairsTheCardsRight) {
    struct Case {
        const char* name;
        std::function<void()> before;
    };
    const Case setups[] = {
        {"one card face up",
         [this] {
             TapCard(3);
             RunSeconds(0.5f);
         }},
        {"one card turning",
         [this] {
             TapCard(3);
             RunFrames(3);
         }},
        {"a wrong pair turning back",
         [this] {
             TapCard(3);
             RunSeconds(0.5f);
             TapCard(4);
             RunSeconds(0.45f);
         }},
        {"the second card of a right pair turning",
         [this] {
             TapCard(3);
             RunSeconds(0.5f);
             TapCard(8);
             RunFrames(3);
         }},
    };
    for (const Case& c : setups) {
        SCOPED_TRACE(c.name);
        c.before();
        panel->Solve50();
        EXPECT_TRUE(panel->IsSolving());
        ASSERT_TRUE(RunUntil([&] { return !panel->IsSolving(); }, 10));
        for (int p = 0; p < 3; ++p)
            EXPECT_TRUE(Card(kPairs[p][0])->IsFixed() && Card(kPairs[p][1])->IsFixed()) << "pair " << p;
        for (int i = 0; i < 12; ++i) {
            EXPECT_FALSE(Card(i)->IsTurning()) << i;
            if (Card(i)->IsFixed()) continue;
            // Only a pair the player completed himself before the solve is fixed beyond the first quarter.
            EXPECT_FALSE(Card(i)->faceSide) << i;
            EXPECT_TRUE(Tappable(i)) << i;
        }
        EXPECT_EQ(panel->openedCell.Get(), nullptr);
        EXPECT_FALSE(panel->IsLocked());
        EXPECT_EQ(FixedCount() % 2, 0);
        if (&c == &setups[3]) {
            EXPECT_TRUE(Card(3)->IsFixed() && Card(8)->IsFixed());
        }
        // Back to a fresh table for the next case: turn the fixed cards down again.
        for (int i = 0; i < 12; ++i) {
            Card(i)->cellFixed = false;
            if (Card(i)->faceSide) Card(i)->OnMiddleState();
        }
        RunSeconds(0.6f);
    }

    TapCard(3);
    RunSeconds(0.5f);
    panel->Solve100();
    RunSeconds(0.5f);
    TapCard(4); // the cards take no taps while the solve runs
    EXPECT_FALSE(Card(4)->IsTurning());
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 15));
    EXPECT_EQ(FixedCount(), 12);
    EXPECT_EQ(completed, 1);
}

// Solve100 asked for while Solve50 runs widens it instead of turning cards alongside; asked for while the
// panel is closed it does nothing.
TEST_F(Room033Test, SolveRequestsWhileSolvingOrClosed) {
    panel->Solve50();
    RunSeconds(0.7f);
    panel->Solve100();
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 15));
    EXPECT_EQ(FixedCount(), 12);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    panel->Solve100();
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 1);
}

// The hint layer follows the table: the table first, then half of the pairs by themselves, then the rest.
// Solving by hand while the steps show: a face-up first card is no longer "half of the pairs" but the rest.
TEST_F(Room033Test, HintStepsFollowTheTable) {
    EXPECT_EQ(NextHint(), "SolveHalf");
    TapCard(0);
    RunSeconds(0.5f);
    EXPECT_EQ(NextHint(), "SolveAll");
}

} // namespace
} // namespace vr::room033_test
