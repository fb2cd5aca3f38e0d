#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room045/Level045Cell.h"
#include "game/rooms/room045/Level045Control.h"
#include "game/rooms/room045/Level045Controller.h"
#include "game/rooms/room045/Level045Field.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room045_test {
namespace {

using F = Level045Field;

/// Room 45 with its board brought up by a tap on the tile box.
class Room045Test : public RoomFixture {
protected:
    Room045Test() : RoomFixture("045") {}

    F* board = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        board = Part("Board")->GetComponent<F>();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->cells.size(), 25u);
        VR_EXPECT_OK(Tap(rootPath + "/TileBox"));
        RunSeconds(0.6f);
        ASSERT_TRUE(board->GetGameObject().ActiveSelf());
    }

    int State(int i) { return board->cells[size_t(i)]->GetState(); }
    std::vector<int> States() {
        std::vector<int> s;
        for (int i = 0; i < 25; ++i)
            s.push_back(State(i));
        return s;
    }
    void TapCell(int i) { VR_EXPECT_OK(Tap(rootPath + "/Board/Cell" + std::to_string(i))); }
    /// Taps the arrow of a direction ("Up", "Down", "Left", "Right") through the input path.
    void Push(const std::string& arrow) { VR_EXPECT_OK(Tap(rootPath + "/Board/Controls/Control" + arrow)); }
    /// Plays the pushes of `path` (U, D, L, R) by tapping the arrows.
    void PushAll(const std::string& path) {
        for (char c : path) {
            Push(c == 'U' ? "Up" : c == 'D' ? "Down" : c == 'L' ? "Left" : "Right");
            RunFrames(1);
        }
    }
    bool ControlsShown() { return board->controls->ActiveSelf(); }
};

// Of the free tiles only 1, 7 and 15 start a way that fills the board; the one from 15 (down, right, up,
// right, up, left, down, right, up) played through real taps on the tile and the arrows opens the exit.
TEST_F(Room045Test, OnlyThreeStartsFillTheBoard) {
    std::vector<int> starts;
    for (int i = 0; i < 25; ++i)
        if (board->field[size_t(i)] == F::STATE_EMPTY && F::IsSolvableFrom(board->field, i))
            starts.push_back(i);
    EXPECT_EQ(starts, (std::vector<int>{1, 7, 15}));

    TapCell(15);
    EXPECT_EQ(State(15), F::STATE_CURRENT);
    PushAll("DRURULDR");
    EXPECT_TRUE(board->IsInProgress());
    PushAll("U");
    EXPECT_FALSE(board->IsInProgress());
    for (int i = 0; i < 25; ++i)
        EXPECT_NE(State(i), F::STATE_EMPTY) << i;
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 3));
    EXPECT_FALSE(board->GetGameObject().ActiveSelf());
}

// A push towards the edge or a filled tile next to the marker moves nothing but still sounds and re-shows
// the marker; a tile tapped while the marker stands, or a blocked tile, changes nothing.
TEST_F(Room045Test, PushesThatCannotMoveAndStrayTapsChangeNothing) {
    TapCell(6);
    EXPECT_EQ(board->currentCell.Get(), nullptr);
    EXPECT_FALSE(ControlsShown());
    TapCell(2);
    EXPECT_TRUE(ControlsShown());
    EXPECT_FALSE(board->controlUp->ActiveSelf()) << "no arrow off the board";
    PushAll("D"); // 2 -> 7 -> 12, stopped by the block at 17
    EXPECT_EQ(board->currentCell.Get(), board->cells[12].Get());
    EXPECT_FALSE(board->controlUp->ActiveSelf()) << "no arrow onto a filled tile";
    const std::vector<int> before = States();

    auto* up = board->controlUp->GetComponent<Level045Control>();
    const int sounding = SoundingCount(up->moveSound);
    up->Push(); // the arrow is hidden, but a push that way is still taken: it stops at once
    EXPECT_EQ(States(), before);
    EXPECT_EQ(board->currentCell.Get(), board->cells[12].Get());
    EXPECT_EQ(SoundingCount(up->moveSound), sounding + 1);
    board->MoveByDirection(F::DIRECTION_DOWN); // the block at 17
    EXPECT_EQ(States(), before);

    TapCell(0);
    TapCell(20); // tiles 11 and 13 lie under the arrows: a tap there is a push
    EXPECT_EQ(States(), before);
    EXPECT_EQ(board->currentCell.Get(), board->cells[12].Get());
    EXPECT_TRUE(board->controlLeft->ActiveSelf() && board->controlRight->ActiveSelf());
    const eng::Vec3 at = board->controls->GetTransform().Position();
    const eng::Vec3 cell = board->cells[12]->GetTransform().Position();
    EXPECT_NEAR(at.x, cell.x, 1e-4f);
    EXPECT_NEAR(at.y, cell.y, 1e-4f);
}

// Stuck with tiles left free, the board is cleared: the blocked tiles stay blocked, every other is free
// again, the marker and the arrows are gone and the error sounds; the next start plays from the clean board.
TEST_F(Room045Test, FailedAttemptClearsTheBoard) {
    TapCell(2);
    PushAll("DLU");
    EXPECT_EQ(SoundingCount(board->errorSound), 0);
    PushAll("R"); // 2 7 12 11 10 5 0 1 filled, stuck on 1
    EXPECT_EQ(board->currentCell.Get(), nullptr);
    EXPECT_FALSE(ControlsShown());
    EXPECT_EQ(SoundingCount(board->errorSound), 1);
    EXPECT_TRUE(board->IsInProgress());
    EXPECT_EQ(States(), board->field);
    board->MoveByDirection(F::DIRECTION_DOWN); // no marker: nothing to push
    EXPECT_EQ(States(), board->field);

    TapCell(7);
    PushAll("DLURDLDLU");
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 3));
    EXPECT_EQ(completed, 1);
}

// Once the board is full it takes no taps: tiles and arrows tapped while it shrinks, and the board's own
// calls, neither clear it nor start its success (sound, shrink, exit) again.
TEST_F(Room045Test, SolvedBoardIgnoresTapsWhileItShrinks) {
    TapCell(7);
    PushAll("DLURDLDL");
    EXPECT_EQ(SoundingCount(board->successSound), 0);
    PushAll("U");
    EXPECT_EQ(SoundingCount(board->successSound), 1);
    const std::vector<int> solved = States();
    RunSeconds(0.2f);
    TapCell(15); // the marker's own tile: before, this examined the full board again
    TapCell(7);
    board->controlUp->SetActive(true);
    Push("Up");
    board->SelectCell(board->cells[15].Get());
    board->MoveByDirection(F::DIRECTION_UP);
    board->UpdateFieldState();
    board->CheckField();
    EXPECT_EQ(SoundingCount(board->successSound), 1);
    EXPECT_EQ(States(), solved);
    RunSeconds(0.7f); // the shrink that started with the last push is over
    EXPECT_FALSE(board->GetGameObject().ActiveSelf());
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(level->isRoomOpened());
}

// The tile box works once: a second tap or call neither sounds nor grows the board again.
TEST_F(Room045Test, TileBoxOpensTheBoardOnce) {
    auto* box = Part("TileBox")->GetComponent<Level045Controller>();
    EXPECT_FALSE(box->GetComponent<eng::Collider2D>()->Enabled());
    const int sounding = SoundingCount(box->tapSound);
    box->OpenMiniGame();
    EXPECT_EQ(SoundingCount(box->tapSound), sounding);
    EXPECT_NEAR(board->GetTransform().LocalScale().x, 1.f, 1e-3f);
}

// The linter's check of the board: the room's own layout passes; a layout of the wrong size, with a state
// other than free or blocked, or with no start that fills it is reported.
TEST_F(Room045Test, BoardCheckReportsBadLayouts) {
    std::vector<std::string> problems;
    board->CheckBoard(problems);
    EXPECT_TRUE(problems.empty()) << problems.front();

    std::vector<int> open(25, F::STATE_EMPTY); // a spiral from a corner fills an open board
    EXPECT_TRUE(F::IsSolvable(open));
    std::vector<int> wall = open; // a blocked middle column leaves two halves no path joins
    for (int row = 0; row < 5; ++row)
        wall[size_t(row * 5 + 2)] = F::STATE_BLOCK;
    EXPECT_FALSE(F::IsSolvable(wall));
    std::vector<int> filled = board->field;
    filled[0] = F::STATE_FILLED;
    const std::vector<std::vector<int>> bad = {wall, std::vector<int>(24, F::STATE_EMPTY), filled};
    const std::vector<int> own = board->field;
    for (const std::vector<int>& layout : bad) {
        problems.clear();
        board->field = layout;
        board->CheckBoard(problems);
        EXPECT_FALSE(problems.empty()) << layout.size();
    }
    board->field = own;
}

// The hint steps follow the board: the start on tile 7, then each push of the one way from it; a marker off
// that way has no step, and the cleared board offers the start again.
TEST_F(Room045Test, HintStepsFollowTheMarker) {
    EXPECT_EQ(NextHint(), "StartCell");
    TapCell(7);
    RunFrames(2);
    EXPECT_EQ(NextHint(), "Push0Down");
    PushAll("U"); // off the way: 7 -> 2
    RunFrames(2);
    EXPECT_EQ(NextHint(), "");
    PushAll("LDRUL"); // on to 0, 20, 23, 13 and 11: stuck with tiles left, the board clears
    RunFrames(2);
    EXPECT_EQ(board->currentCell.Get(), nullptr);
    EXPECT_EQ(NextHint(), "StartCell");
    TapCell(7);
    PushAll("DL");
    RunFrames(2);
    EXPECT_EQ(NextHint(), "Push2Up");
}

} // namespace
} // namespace vr::room045_test
