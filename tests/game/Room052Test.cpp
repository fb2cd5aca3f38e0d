#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room052/Level052Ball.h"
#include "game/rooms/room052/Level052Box.h"
#include "game/rooms/room052/Level052Cell.h"
#include "game/rooms/room052/Level052Controller.h"

#include <algorithm>
#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room052_test {
namespace {

using Type = Level052Ball::Type;

/// The moves, as (from, to) holes, that solve the board: the green ball waits in hole 5 while the reds pass.
const std::vector<std::pair<int, int>> kSolution = {{3, 2}, {2, 5}, {1, 2}, {0, 1}, {2, 3}, {1, 2},
                                                    {3, 4}, {2, 3}, {5, 2}, {2, 1}, {1, 0}};

/// Room 52 as it starts: the box shut, the board at scale 0, red balls in holes 0 and 1, the green one in 3.
class Room052Test : public RoomFixture {
protected:
    Room052Test() : RoomFixture("052") {}

    Level052Controller* board = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        board = Part("Field")->GetComponent<Level052Controller>();
        ASSERT_TRUE(board);
        ASSERT_EQ(board->cells.size(), 6u);
    }

    Level052Cell* Cell(int i) { return board->cells[size_t(i)].Get(); }
    void TapCell(int i) { VR_EXPECT_OK(Tap(rootPath + "/Field/Cell" + std::to_string(i))); }
    void BringUpBoard() {
        VR_EXPECT_OK(Tap(rootPath + "/Box/Closed"));
        RunSeconds(0.6f);
        VR_EXPECT_OK(Tap(rootPath + "/Box/Opened"));
        RunSeconds(1.1f);
        ASSERT_FLOAT_EQ(board->GetTransform().LocalScale().x, 1);
    }
    void Move(int from, int to) {
        TapCell(from);
        TapCell(to);
        RunSeconds(0.6f);
    }
    /// The colours in the holes, "R", "G" or "." each, checked against the balls' places in the tree.
    std::string Colours() {
        std::string s;
        for (int i = 0; i < 6; ++i) {
            Level052Ball* ball = Cell(i)->ball.Get();
            if (ball && ball->GetTransform().Parent() != &Cell(i)->GetTransform()) return "ball off its hole";
            s += !ball ? '.' : ball->type == Type::RED ? 'R' : 'G';
        }
        return s;
    }
    /// Lets the automatic solution run from here: every ball goes home, back to full size, the exit opens
    /// once.
    void ExpectSolvedBySolve() {
        ASSERT_TRUE(RunUntil([this] { return board->IsSolved(); }, 0.3f + 3 * 0.5f + 1.1f + 0.6f));
        EXPECT_EQ(Colours(), "G..RR.");
        EXPECT_EQ(SoundingCount(board->successSound), 1);
        EXPECT_EQ(board->selectedCell.Get(), nullptr);
        for (int i : {0, 3, 4})
            EXPECT_FLOAT_EQ(Cell(i)->ball->GetTransform().LocalScale().x, 1) << i;
        RunSeconds(2.2f);
        EXPECT_EQ(completed, 1);
    }
};

// Before the board is up its holes take no taps; the box opens once and the open box brings the board up
// once.
TEST_F(Room052Test, TheBoardComesUpThroughTheBoxOnce) {
    VR_EXPECT_OK(Tap("0,1.3"));
    RunFrames(2);
    EXPECT_EQ(board->selectedCell.Get(), nullptr);
    EXPECT_EQ(SoundingCount(board->tapSound), 0);

    auto* box = Part("Box")->GetComponent<Level052Box>();
    VR_EXPECT_OK(Tap(rootPath + "/Box/Closed"));
    box->Open();
    EXPECT_EQ(SoundingCount(box->openSound), 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(Part("Box/Closed")->ActiveSelf());
    EXPECT_EQ(NextHint(), "ShowBoard");
    VR_EXPECT_OK(Tap(rootPath + "/Box/Opened"));
    EXPECT_FALSE(Part("Box/Opened")->GetComponent<eng::Collider2D>()->Enabled());
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(board->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(NextHint(), "SolveBoard");
}

// What each tap does to the picked ball, one case after the other from the start of the board.
TEST_F(Room052Test, TapsPickLetGoAndSwitch) {
    BringUpBoard();
    struct Case {
        int hole;
        int picked; // the hole picked after the tap, -1 for none
        const char* what;
    };
    const Case cases[] = {
        {2, -1, "an empty hole with nothing picked only clicks"},
        {0, 0, "a ball is picked"},
        {0, -1, "the picked hole tapped again lets it go"},
        {1, 1, "picked"},
        {3, -1, "an unlinked hole lets go and picks nothing, though it holds a ball"},
        {1, 1, "picked"},
        {0, 0, "a linked hole with a ball takes the pick over"},
        {4, -1, "an unlinked empty hole lets go"},
    };
    for (const Case& c : cases) {
        TapCell(c.hole);
        RunSeconds(0.25f);
        EXPECT_EQ(board->selectedCell.Get(), c.picked < 0 ? nullptr : Cell(c.picked)) << c.what;
        EXPECT_FALSE(board->locked) << c.what;
        for (int i : {0, 1, 3})
            EXPECT_FLOAT_EQ(Cell(i)->ball->GetTransform().LocalScale().x, i == c.picked ? 0.5f : 1) << c.what;
        EXPECT_EQ(Colours(), "RR.G..") << c.what;
    }
}

// A ball rolls to a linked empty hole over half a second; taps meanwhile are ignored, also on the hole it
// rolls to. The hole it left is empty, and it is picked no more.
TEST_F(Room052Test, TapsWhileABallRollsAreIgnored) {
    BringUpBoard();
    TapCell(3);
    TapCell(2);
    EXPECT_TRUE(board->locked);
    EXPECT_EQ(Colours(), "RRG...");
    RunFrames(5);
    TapCell(2);
    TapCell(1);
    EXPECT_EQ(board->selectedCell.Get(), nullptr);
    RunSeconds(0.5f);
    EXPECT_FALSE(board->locked);
    EXPECT_EQ(board->selectedCell.Get(), nullptr);
    eng::Vec3 p = Cell(2)->ball->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 0, 1e-4f);
    EXPECT_NEAR(p.y, 0, 1e-4f);
    EXPECT_NEAR(p.z, -0.1f, 1e-4f);
}

// A hole that wants nothing is only right when empty: with every coloured target met but a ball left in an
// empty-wanting hole the board stays up; the last right move solves it.
TEST_F(Room052Test, AHoleThatWantsNothingMustEndEmpty) {
    BringUpBoard();
    for (size_t m = 0; m + 1 < kSolution.size(); ++m)
        Move(kSolution[m].first, kSolution[m].second);
    EXPECT_EQ(Colours(), ".G.RR.");
    EXPECT_FALSE(Cell(1)->RequiredSatisfied());
    EXPECT_TRUE(Cell(2)->RequiredSatisfied());
    board->CheckPuzzle();
    EXPECT_FALSE(board->IsSolved());
    EXPECT_EQ(SoundingCount(board->successSound), 0);
    Move(1, 0);
    EXPECT_TRUE(board->IsSolved());
}

// The solved board plays its success sound once, ignores taps and solutions while it shrinks, and opens the
// exit once.
TEST_F(Room052Test, TheSolvedBoardOpensTheExitOnce) {
    BringUpBoard();
    for (auto [from, to] : kSolution)
        Move(from, to);
    EXPECT_EQ(Colours(), "G..RR.");
    EXPECT_TRUE(board->IsSolved());
    EXPECT_EQ(SoundingCount(board->successSound), 1);
    TapCell(0);
    board->CheckPuzzle();
    board->Solve();
    EXPECT_FALSE(board->IsSolving());
    EXPECT_EQ(board->selectedCell.Get(), nullptr);
    EXPECT_EQ(SoundingCount(board->successSound), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(completed, 0);
    RunSeconds(1.5f);
    EXPECT_FALSE(board->GetGameObject().ActiveSelf());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(NextHint(), "TapExit");
}

// The automatic solution started while a ball rolls: the roll ends first without unlocking the board, taps
// are ignored meanwhile, and a second call changes nothing.
TEST_F(Room052Test, SolveWhileABallRolls) {
    BringUpBoard();
    Move(3, 2);
    Move(2, 5);
    TapCell(1);
    TapCell(2);
    board->Solve();
    board->Solve();
    RunSeconds(0.55f);
    EXPECT_TRUE(board->locked) << "the roll's end leaves the board to the solution";
    EXPECT_FALSE(board->IsSolved());
    TapCell(0);
    EXPECT_EQ(board->selectedCell.Get(), nullptr);
    ExpectSolvedBySolve();
}

// The automatic solution started with a ball picked: it is let go first.
TEST_F(Room052Test, SolveWithABallPicked) {
    BringUpBoard();
    TapCell(3);
    board->Solve();
    RunFrames(2);
    EXPECT_EQ(board->selectedCell.Get(), nullptr);
    ExpectSolvedBySolve();
}

// The linter's check of the board: the room's own board passes; a board that starts solved, one whose
// solution leaves a ball in the wrong hole, and one that no moves can solve are refused.
TEST_F(Room052Test, TheLinterChecksTheBoard) {
    std::vector<std::string> problems;
    board->CheckBoard(problems);
    EXPECT_TRUE(problems.empty()) << problems.front();

    const auto groups = board->_solveGroups;
    std::swap(board->_solveGroups[0].ball, board->_solveGroups[3].ball);
    problems.clear();
    board->CheckBoard(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"_solveGroups: the holes do not end as they want"});
    board->_solveGroups = groups;

    // Without the siding the green ball can never pass the reds.
    Cell(2)->linkedCells.pop_back();
    Cell(5)->linkedCells.clear();
    problems.clear();
    board->CheckBoard(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"cells: no moves along the links solve the board"});

    for (int i = 0; i < 6; ++i)
        Cell(i)->requiredBallType = Cell(i)->BallType();
    problems.clear();
    board->CheckBoard(problems);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "cells: the board starts solved"), problems.end());
}

} // namespace
} // namespace vr::room052_test
