#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room065/Level065Controller.h"

#include <string>
#include <utility>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room065_test {
namespace {

using Board = Level065Controller;

/// The tiles to tap, in order, that put the board in order from its start.
const std::vector<int> kSolution = {11, 12, 8, 4, 3, 2, 1, 5, 6, 10, 14, 15};

/// Room 65 as it starts: the tiles twelve slides from their places, the gap at column 2, row 2.
class Room065Test : public RoomFixture {
protected:
    Room065Test() : RoomFixture("065") {}

    Board* board = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        board = Part("Field")->GetComponent<Board>();
        ASSERT_TRUE(board);
        ASSERT_EQ(board->cells.size(), 16u);
    }

    static std::string TileName(int n) {
        return std::string("Tile") + (n < 10 ? "0" : "") + std::to_string(n);
    }
    eng::GameObject* Tile(int n) { return Part("Field/" + TileName(n)); }
    void TapTile(int n) { VR_EXPECT_OK(Tap(rootPath + "/Field/" + TileName(n))); }
    void Slide(int n) {
        TapTile(n);
        RunSeconds(Board::MOVE_SECONDS + 0.05f);
    }
    /// The board as the tiles' numbers place by place, "." for the gap, checked against where each tile
    /// stands.
    std::string Layout() {
        std::string s;
        for (int i = 0; i < Board::CELL_COUNT; ++i) {
            const Board::Cell& cell = board->cells[size_t(i)];
            if (!cell.tile) {
                s += ". ";
                continue;
            }
            const eng::Vec3 want = Board::CellPosition(Board::CellIdToMatrixCoordinates(i));
            const eng::Vec3 at = cell.tile->GetTransform().LocalPosition();
            if (std::abs(at.x - want.x) > 1e-3f || std::abs(at.y - want.y) > 1e-3f)
                return "tile off its place";
            s += std::to_string(cell.requiredId + 1) + " ";
        }
        return s;
    }
};

const char* const kStart = "2 3 4 8 1 5 7 12 9 6 . 11 13 10 14 15 ";

// The board's places: ids run along the rows from the top left, and each place has its fixed spot.
TEST_F(Room065Test, PlacesAndTheirSpots) {
    EXPECT_EQ(Board::CellMatrixCoordinatesToId({3, 2}), 11);
    EXPECT_EQ(Board::CellIdToMatrixCoordinates(13).x, 1);
    EXPECT_EQ(Board::CellIdToMatrixCoordinates(13).y, 3);
    const eng::Vec3 topLeft = Board::CellPosition({0, 0});
    const eng::Vec3 bottomRight = Board::CellPosition({3, 3});
    EXPECT_NEAR(topLeft.x, -1.215f, 1e-4f);
    EXPECT_NEAR(topLeft.y, 1.215f, 1e-4f);
    EXPECT_NEAR(bottomRight.x, 1.215f, 1e-4f);
    EXPECT_NEAR(bottomRight.y, -1.215f, 1e-4f);
    EXPECT_NEAR(bottomRight.z, -0.1f, 1e-4f);
    EXPECT_EQ(board->GetCellByCoordinates(2, 2).tile.Get(), nullptr);
    EXPECT_EQ(board->GetCellByCoordinates(0, 1).tile.Get(), Tile(1));
    EXPECT_EQ(board->GetCellId(board->cells[7]), 7);
    EXPECT_EQ(board->GetCellId({Tile(1), 5}), -1);
    EXPECT_EQ(Layout(), kStart);
    EXPECT_FALSE(board->IsSolved());
    EXPECT_FALSE(board->cellsLocked);
}

// A tile away from the gap clicks and stays; a tile beside it slides in, and taps during the slide, on it or
// on any other tile, are ignored without a sound.
TEST_F(Room065Test, OnlyATileBesideTheGapSlidesAndOneAtATime) {
    for (int n : {1, 2, 15}) {
        TapTile(n);
        EXPECT_FALSE(board->cellsLocked) << n;
        RunFrames(2);
        EXPECT_EQ(Layout(), kStart) << n;
    }
    EXPECT_GE(SoundingCount(board->tapSound), 1);
    RunSeconds(1);
    ASSERT_EQ(SoundingCount(board->tapSound), 0);

    TapTile(6);
    EXPECT_TRUE(board->cellsLocked);
    EXPECT_EQ(SoundingCount(board->tapSound), 1);
    RunFrames(4);
    TapTile(6);  // would slide it back
    TapTile(10); // beside the gap it leaves
    EXPECT_EQ(SoundingCount(board->tapSound), 1);
    RunSeconds(Board::MOVE_SECONDS);
    EXPECT_FALSE(board->cellsLocked);
    EXPECT_EQ(Layout(), "2 3 4 8 1 5 7 12 9 . 6 11 13 10 14 15 ");
    EXPECT_EQ(board->lastTappedObject.Get(), Tile(6));
    // The frame and the gap take taps and do nothing.
    VR_EXPECT_OK(Tap("0,2.4"));
    VR_EXPECT_OK(Tap("-0.405,0.345"));
    RunFrames(2);
    EXPECT_FALSE(board->cellsLocked);
    EXPECT_EQ(Layout(), "2 3 4 8 1 5 7 12 9 . 6 11 13 10 14 15 ");
}

// The gap's own place counts: with tile 15 home and the gap one place left of its own the board is not
// solved, not even when checked; the hints follow the board and offer nothing once it leaves their path.
TEST_F(Room065Test, TheGapMustEndInItsOwnPlace) {
    EXPECT_EQ(NextHint(), "Slide01");
    Slide(7); // off the hints' path
    EXPECT_EQ(NextHint(), "");
    Slide(7);
    EXPECT_EQ(NextHint(), "Slide01");
    for (size_t i = 0; i + 1 < kSolution.size(); ++i)
        Slide(kSolution[i]);
    EXPECT_EQ(Layout(), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 . 15 ");
    EXPECT_EQ(NextHint(), "Slide12");
    board->CheckPuzzle();
    EXPECT_FALSE(board->IsSolved());
    EXPECT_EQ(SoundingCount(board->successSound), 0);
    Slide(15);
    EXPECT_TRUE(board->IsSolved());
}

// The solved board plays its success sound once and shrinks away; taps meanwhile and afterwards neither
// click nor move, a second check changes nothing, and the exit opens once.
TEST_F(Room065Test, TheSolvedBoardOpensTheExitOnce) {
    for (int n : kSolution)
        Slide(n);
    EXPECT_EQ(Layout(), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 . ");
    ASSERT_TRUE(board->IsSolved());
    EXPECT_EQ(SoundingCount(board->successSound), 1);
    RunSeconds(0.5f);
    ASSERT_EQ(SoundingCount(board->tapSound), 0);
    TapTile(15);
    TapTile(12);
    board->CheckPuzzle();
    EXPECT_EQ(SoundingCount(board->tapSound), 0);
    EXPECT_EQ(SoundingCount(board->successSound), 1);
    EXPECT_TRUE(board->cellsLocked);
    EXPECT_EQ(completed, 0);
    RunSeconds(2.2f);
    EXPECT_NEAR(board->GetTransform().LocalScale().x, 0, 1e-4f);
    EXPECT_EQ(completed, 1);
    board->OnCellTap(Tile(15));
    board->CheckPuzzle();
    RunSeconds(1.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Layout(), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 . ");
    EXPECT_EQ(NextHint(), "TapExit");
}

// The linter's board check: the room's board passes; a board that cannot be solved, one already solved, or
// one with places wanted twice, no gap or a missing place is reported.
TEST_F(Room065Test, TheBoardCheckFindsBadArrangements) {
    std::vector<std::string> problems;
    board->CheckBoard(problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    const std::vector<Board::Cell> start = board->cells;
    struct Case {
        const char* what;
        void (*edit)(std::vector<Board::Cell>&);
        const char* problem;
    };
    const Case cases[] = {
        {"two tiles swapped", [](std::vector<Board::Cell>& c) { std::swap(c[0], c[1]); }, "cannot be solved"},
        {"the gap one slide away", [](std::vector<Board::Cell>& c) { std::swap(c[10], c[11]); }, ""},
        {"a place wanted twice", [](std::vector<Board::Cell>& c) { c[0].requiredId = c[1].requiredId; },
         "wanted twice"},
        {"no gap", [](std::vector<Board::Cell>& c) { c[10].tile = c[0].tile; }, "stands on two places"},
        {"a place missing", [](std::vector<Board::Cell>& c) { c.pop_back(); }, "15 places"},
    };
    for (const Case& c : cases) {
        board->cells = start;
        c.edit(board->cells);
        problems.clear();
        board->CheckBoard(problems);
        if (!*c.problem) {
            EXPECT_TRUE(problems.empty()) << c.what;
            continue;
        }
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << c.what << ": " << problems.front();
    }
    // Solved from the start.
    board->cells = start;
    for (int i = 0; i < Board::CELL_COUNT; ++i)
        board->cells[size_t(i)].requiredId = i;
    for (int i = 0; i < Board::CELL_COUNT; ++i)
        board->cells[size_t(i)].tile = i == 15 ? nullptr : Tile(i + 1);
    problems.clear();
    board->CheckBoard(problems);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("starts solved"), std::string::npos) << problems.front();
    board->cells = start;
}

} // namespace
} // namespace vr::room065_test
