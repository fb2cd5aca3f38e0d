#include "RoomFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/room057/Level057Cell.h"
#include "game/rooms/room057/Level057Controller.h"
#include "game/rooms/room057/Level057Mage.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room057_test {
namespace {

using C = Level057Controller;
using T = Level057Controller::CellType;

/// Room 57 with a game started by a tap on the mage.
class Room057Test : public RoomFixture {
protected:
    Room057Test() : RoomFixture("057") {}

    C* board = nullptr;
    Level057Mage* mage = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        board = Part("Board")->GetComponent<C>();
        mage = Part("Mage")->GetComponent<Level057Mage>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(mage, nullptr);
        ASSERT_EQ(board->cells.size(), 25u);
        EXPECT_FALSE(board->IsInGame());
        StartGame();
    }

    void StartGame() {
        VR_EXPECT_OK(Tap(rootPath + "/Mage"));
        RunSeconds(1.1f);
        ASSERT_TRUE(board->IsInGame());
        ASSERT_FALSE(mage->locked);
    }
    void TapCell(int i) {
        VR_EXPECT_OK(Tap(rootPath + "/Board/Cell" + std::to_string(i)));
        RunFrames(1);
    }
    void Play(const std::vector<int>& crosses) {
        for (int i : crosses)
            TapCell(i);
    }
    std::vector<int> Marked(T t) {
        std::vector<int> at;
        for (int i = 0; i < 25; ++i)
            if (board->TypeAt(i) == t) at.push_back(i);
        return at;
    }
    float BoardScale() { return board->GetTransform().LocalScale().x; }
};

// The mage answers in the row or column of each cross, middle first: the centre draws his nought onto 7, a
// second cross in a row draws it into that row, and 1, 7, 2, 3, 4 beat him along the top row.
TEST_F(Room057Test, TheMageAnswersInTheCrossLineAndFourCrossesWin) {
    TapCell(12);
    EXPECT_EQ(Marked(T::O), (std::vector<int>{7}));
    TapCell(10); // row 2 holds two crosses, column 0 one: he blocks the row, in its middle-out order
    EXPECT_EQ(Marked(T::O), (std::vector<int>{7, 11}));

    VR_EXPECT_OK(Tap("0,-1.4")); // a tap on his robe below the board starts over
    RunFrames(1);
    EXPECT_TRUE(Marked(T::X).empty());
    EXPECT_TRUE(Marked(T::O).empty());
    RunSeconds(1.1f);
    Play({1, 7, 2, 3});
    EXPECT_EQ(Marked(T::O), (std::vector<int>{0, 11, 12, 17}));
    EXPECT_TRUE(board->IsInGame());
    TapCell(4);
    EXPECT_FALSE(board->IsInGame());
    EXPECT_TRUE(mage->locked);
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 4));
    EXPECT_NEAR(mage->GetTransform().LocalPosition().x, Level057Mage::LEAVE_X, 1e-3f);
    EXPECT_TRUE(mage->locked);
}

// While a won board shrinks its cells take no crosses: a second line cannot win again, and a cross that
// would draw the mage's winning nought cannot set him free; the room completes once.
TEST_F(Room057Test, AWonBoardTakesNoCrossesWhileItShrinks) {
    Play({1, 7, 2, 3, 4});
    const std::vector<int> crosses = Marked(T::X), noughts = Marked(T::O);
    RunSeconds(0.3f);
    ASSERT_GT(BoardScale(), 0.1f);
    Play({9, 14, 19, 24, 22, 21}); // a column of four and moves that would hand the mage row 4
    EXPECT_EQ(Marked(T::X), crosses);
    EXPECT_EQ(Marked(T::O), noughts);
    RunSeconds(4);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(mage->locked);
}

// A lost game (the mage's four across row 2, empty cells left) ends at once: the shrinking board takes no
// crosses, the laughing mage ignores taps until his picture has faded, then a tap starts on an empty board.
TEST_F(Room057Test, ALostGameLaughsThenStartsAfreshOnTheNextTap) {
    Play({0, 6, 17, 23});
    EXPECT_EQ(Marked(T::O), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_FALSE(board->IsInGame());
    EXPECT_TRUE(mage->locked);
    TapCell(24);
    EXPECT_EQ(board->TypeAt(24), T::NONE);

    auto* funny = Part("FunnyMage")->GetComponent<eng::SpriteRenderer>();
    RunSeconds(1.8f);
    EXPECT_NEAR(BoardScale(), 0, 1e-3f);
    EXPECT_GT(funny->GetColor().a, 0.9f);
    VR_EXPECT_OK(Tap(rootPath + "/Mage"));
    RunSeconds(0.5f);
    EXPECT_NEAR(BoardScale(), 0, 1e-3f) << "locked while he laughs";
    RunSeconds(2);
    EXPECT_FALSE(mage->locked);
    EXPECT_LT(funny->GetColor().a, 0.01f);
    StartGame();
    EXPECT_TRUE(Marked(T::X).empty());
    EXPECT_TRUE(Marked(T::O).empty());
    EXPECT_EQ(completed, 0);
}

// Cells set up by hand: a marked cell ignores a second tap; a cross whose row and column are full with more
// crosses in the row leaves the turn to the player; a full board without a line is lost as a draw.
TEST_F(Room057Test, FullLinesPassTheTurnAndAFullBoardIsADraw) {
    TapCell(12);
    const std::vector<int> noughts = Marked(T::O);
    TapCell(12);
    TapCell(7);
    EXPECT_EQ(Marked(T::O), noughts);
    EXPECT_EQ(Marked(T::X), (std::vector<int>{12}));

    // Row 0: X X _ O X, column 2: _ O X O X (no four anywhere): a cross on 2 fills both, rowX 4 > colX 3.
    board->Reset();
    const T layout[25] = {T::X,    T::X,    T::NONE, T::O,    T::X,    T::NONE, T::NONE, T::O,    T::NONE,
                          T::NONE, T::NONE, T::NONE, T::X,    T::NONE, T::NONE, T::NONE, T::NONE, T::O,
                          T::NONE, T::NONE, T::NONE, T::NONE, T::X,    T::NONE, T::NONE};
    for (int i = 0; i < 25; ++i)
        board->cells[size_t(i)]->ChangeType(layout[i], false);
    TapCell(2);
    EXPECT_EQ(Marked(T::O), (std::vector<int>{3, 7, 17}));
    EXPECT_TRUE(board->IsInGame());

    // A board with one cell left and no run of four: the last cross fills it and the game is lost.
    const char* full = "XXOOX"
                       "OOXXO"
                       "XXOOX"
                       "OOXXO"
                       "XXOO.";
    for (int i = 0; i < 25; ++i)
        board->cells[size_t(i)]->ChangeType(full[i] == 'X' ? T::X : full[i] == 'O' ? T::O : T::NONE, false);
    TapCell(24);
    EXPECT_EQ(board->TypeAt(24), T::X);
    EXPECT_FALSE(board->IsInGame());
    EXPECT_TRUE(mage->locked);
    RunSeconds(4.2f);
    EXPECT_FALSE(mage->locked);
    EXPECT_EQ(completed, 0);
}

} // namespace
} // namespace vr::room057_test
