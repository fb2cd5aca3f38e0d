#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room066/Level066Controller.h"

#include <string>
#include <vector>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room066_test {
namespace {

using Board = Level066Controller;
using C = Board::Command;
using T = Board::ObjectType;

const std::string kPad = "/Main/SceneContainer/Rooms/Room066/Pad/";

/// The route that powers the three locks of the room's board in one run.
const std::vector<C> kRoute = {C::UP, C::RIGHT, C::UP, C::UP, C::RIGHT, C::UP, C::LEFT, C::LEFT, C::UP};

/// Room 66 placed as the loader places it.
class Room066Test : public RoomFixture {
protected:
    Room066Test() : RoomFixture("066") {}

    Board* board = nullptr;
    std::vector<Board::Cell> initialCells;

    void SetUp() override {
        RoomFixture::SetUp();
        board = room->GetComponent<Board>();
        ASSERT_NE(board, nullptr);
        initialCells = board->cells;
    }

    void Enter(const std::vector<C>& program) {
        for (C c : program)
            board->EnterCommand(c);
    }
    /// Runs the queued program until the buttons take commands again (or the room is solved).
    void Run() {
        board->EnterCommandActivate();
        ASSERT_TRUE(RunUntil([this] { return !board->botLocked || board->IsSolved(); }, 20));
        RunSeconds(0.6f);
    }
    int BotCell() const { return board->FindCellIdByType(T::BOT); }
    bool LocksDark() const {
        for (eng::SpriteRenderer* lock : {board->lock0SpriteRenderer.Get(), board->lock1SpriteRenderer.Get(),
                                          board->lock2SpriteRenderer.Get()})
            if (lock->GetPicture() != board->lockInactiveSprite) return false;
        return !board->lock0Opened && !board->lock1Opened && !board->lock2Opened;
    }
    /// The bot's local position matches the centre of its cell.
    void ExpectBotAt(int id) {
        eng::Vec3 want = board->CellCenterPosition(id / 7, id % 7);
        eng::Vec3 at = board->botTransform->LocalPosition();
        EXPECT_NEAR(at.x, want.x, 1e-4f);
        EXPECT_NEAR(at.y, want.y, 1e-4f);
    }
};

// The start places the bot and the locks on their cells; the vertical term of a centre adds a whole cell.
TEST_F(Room066Test, StartPlacesPiecesOnTheirCells) {
    ASSERT_EQ(board->cells.size(), 49u);
    EXPECT_FLOAT_EQ(board->cellOffsetX, board->cellSize * 3.5f);
    EXPECT_EQ(board->defaultBotCellId, BotCell());
    ExpectBotAt(board->defaultBotCellId);
    eng::Vec3 origin = board->CellCenterPosition(0, 0);
    EXPECT_FLOAT_EQ(origin.x, -board->cellSize * 3);
    EXPECT_FLOAT_EQ(origin.y, -board->cellSize * 2.5f);
    int lock = board->FindCellIdByType(T::LOCK1);
    eng::Vec3 at = board->lock1Transform->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, board->CellCenterPosition(lock / 7, lock % 7).x);
    EXPECT_FLOAT_EQ(at.y, board->CellCenterPosition(lock / 7, lock % 7).y);
    EXPECT_TRUE(LocksDark());
}

// Every run that falls short ends the same way: the rest of the program dropped, the bot home, the locks dark
// again, the queue empty and the buttons free.
TEST_F(Room066Test, RunsThatFallShortResetTheBoard) {
    struct Case {
        const char* what;
        std::vector<C> program;
    };
    const std::vector<Case> cases = {
        {"an empty program", {}},
        {"a first move against the border", {C::DOWN, C::UP, C::RIGHT}},
        {"a move into a lock after powering it", {C::UP, C::RIGHT, C::RIGHT, C::UP}},
        {"a program that ends with one lock powered", {C::UP, C::RIGHT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.program);
        Run();
        EXPECT_FALSE(board->botLocked);
        EXPECT_TRUE(board->botCommands.empty());
        EXPECT_EQ(BotCell(), board->defaultBotCellId);
        ExpectBotAt(board->defaultBotCellId);
        EXPECT_TRUE(LocksDark());
        for (size_t i = 0; i < initialCells.size(); ++i)
            EXPECT_EQ(board->cells[i].type, initialCells[i].type) << "cell " << i;
    }
    EXPECT_EQ(completed, 0);
}

// An empty program hands the buttons back within the press itself.
TEST_F(Room066Test, EmptyRunFreesTheButtonsAtOnce) {
    board->EnterCommandActivate();
    RunFrames(1);
    EXPECT_FALSE(board->botLocked);
    board->EnterCommandUp();
    EXPECT_EQ(board->botCommands.size(), 2u);
}

// Each move queues its lock try; presses during a run are ignored and queue nothing.
TEST_F(Room066Test, ButtonsQueueMovesAndAreDeadWhileRunning) {
    VR_EXPECT_OK(Tap(kPad + "Up"));
    VR_EXPECT_OK(Tap(kPad + "Right"));
    ASSERT_EQ(board->botCommands.size(), 4u);
    EXPECT_EQ(board->botCommands[0], C::UP);
    EXPECT_EQ(board->botCommands[1], C::SWITCH_LAMP);
    EXPECT_EQ(board->botCommands[3], C::SWITCH_LAMP);
    VR_EXPECT_OK(Tap(kPad + "Activate"));
    RunSeconds(0.2f);
    ASSERT_TRUE(board->botLocked);
    const size_t left = board->botCommands.size();
    VR_EXPECT_OK(Tap(kPad + "Left"));
    board->EnterCommandDown();
    EXPECT_EQ(board->botCommands.size(), left);
    ASSERT_TRUE(RunUntil([this] { return !board->botLocked; }, 10));
    EXPECT_TRUE(board->botCommands.empty());
}

// A bot in the rightmost column powers nothing, whatever stands beside it in the next row's first cell.
TEST_F(Room066Test, RightmostColumnPowersNothing) {
    // Put the bot one step from the right edge with LOCK0 in the cell after it, on the next row.
    std::swap(board->cells[size_t(BotCell())].type, board->cells[5].type);
    std::swap(board->cells[size_t(board->FindCellIdByType(T::LOCK0))].type, board->cells[7].type);
    board->defaultBotCellId = 5;
    board->EnterCommand(C::RIGHT);
    board->EnterCommandActivate();
    RunSeconds(0.4f);
    EXPECT_EQ(BotCell(), 6);
    RunSeconds(0.3f);
    EXPECT_FALSE(board->lock0Opened);
    EXPECT_EQ(SoundingCount(board->powerSound), 0);
}

// Powering the same lock twice plays the sound again and changes nothing else.
TEST_F(Room066Test, SameLockTwiceChangesNothingMore) {
    Enter({C::UP, C::RIGHT, C::DOWN, C::UP});
    board->EnterCommandActivate();
    RunSeconds(1.1f);
    EXPECT_TRUE(board->lock0Opened);
    EXPECT_EQ(SoundingCount(board->powerSound), 1);
    // The glow comes up over half a second and goes again after 0.6 s.
    RunSeconds(0.45f);
    EXPECT_GT(board->botActiveSpriteRenderer->GetColor().a, 0.95f);
    RunSeconds(0.6f);
    EXPECT_LT(board->botActiveSpriteRenderer->GetColor().a, 0.05f);
    // The first hum has died away by the second power: the one sounding then is new.
    RunSeconds(0.95f);
    EXPECT_EQ(SoundingCount(board->powerSound), 1);
    EXPECT_TRUE(board->lock0Opened);
    EXPECT_FALSE(board->lock1Opened || board->lock2Opened);
    EXPECT_EQ(board->lock0SpriteRenderer->GetPicture(), board->lockActiveSprite);
    ASSERT_TRUE(RunUntil([this] { return !board->botLocked; }, 10));
    RunSeconds(0.6f);
    EXPECT_TRUE(LocksDark());
}

// The third lock ends the run on the spot: what is left in the queue stays there unrun, the exit opens once,
// and from then on the buttons neither click nor queue.
TEST_F(Room066Test, ThirdLockOpensTheExitOnceAndLocksTheBoard) {
    Enter(kRoute);
    Enter({C::RIGHT, C::DOWN});
    board->EnterCommandActivate();
    ASSERT_TRUE(RunUntil([this] { return board->IsSolved(); }, 20));
    const int solvedAt = BotCell();
    EXPECT_EQ(board->botCommands.size(), 4u);
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(RunUntil([this] { return completed > 0; }, 5));
    EXPECT_TRUE(board->botLocked);
    EXPECT_EQ(board->lock2SpriteRenderer->GetPicture(), board->lockActiveSprite);
    RunSeconds(2);
    EXPECT_EQ(BotCell(), solvedAt);
    EXPECT_EQ(board->botCommands.size(), 4u);
    VR_EXPECT_OK(Tap(kPad + "Up"));
    VR_EXPECT_OK(Tap(kPad + "Activate"));
    RunSeconds(1);
    EXPECT_EQ(board->botCommands.size(), 4u);
    EXPECT_EQ(BotCell(), solvedAt);
    EXPECT_EQ(SoundingCount(board->tapSound), 0);
    board->CheckPuzzle();
    RunSeconds(0.2f);
    EXPECT_EQ(SoundingCount(board->successSound), 0);
    EXPECT_EQ(completed, 1);
}

// The linter catches a board whose pieces are missing or doubled.
TEST_F(Room066Test, LintCatchesABadBoard) {
    const eng::TypeInfo* type = eng::Registry::Instance().Find("Level066Controller");
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->check);
    std::vector<std::string> problems;
    type->check(*board, problems);
    EXPECT_TRUE(problems.empty());
    board->cells[0].type = T::LOCK1;
    board->cells.pop_back();
    problems.clear();
    type->check(*board, problems);
    EXPECT_EQ(problems.size(), 2u); // 48 cells, two LOCK1
}

} // namespace
} // namespace vr::room066_test

namespace vr::room066_test {
namespace {

// The hints follow the board: a half-typed program is run off first, the route is offered only while the
// buttons take commands, and the exit once it is open.
TEST_F(Room066Test, HintsFollowTheBoard) {
    EXPECT_EQ(NextHint(), "EnterProgram");
    Enter({C::UP, C::UP});
    EXPECT_EQ(NextHint(), "RunStoredProgram");
    board->EnterCommandActivate();
    RunFrames(2);
    EXPECT_EQ(NextHint(), "");
    ASSERT_TRUE(RunUntil([this] { return !board->botLocked; }, 10));
    RunFrames(2);
    EXPECT_EQ(NextHint(), "EnterProgram");
    Enter(kRoute);
    board->EnterCommandActivate();
    ASSERT_TRUE(RunUntil([this] { return completed > 0; }, 20));
    RunFrames(2);
    EXPECT_EQ(NextHint(), "TapExit");
}

} // namespace
} // namespace vr::room066_test
