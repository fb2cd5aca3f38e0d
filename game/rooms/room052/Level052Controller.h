#pragma once
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/rooms/RoomComponent.h"

#include <functional>
#include <string>
#include <vector>

namespace vr {

class Level052Ball;
class Level052Cell;

/// Room 52's board of holes joined by lines: a tap picks a ball, a tap on a linked empty hole moves it there;
/// once every hole holds what it wants the board shrinks away and the exit opens.
class Level052Controller : public eng::Component, public eng::RoutineUser {
public:
    /// One line of the automatic solution: this hole ends up holding this ball, or nothing.
    struct SolveGroup {
        eng::Ref<Level052Cell> cell;
        eng::Ref<Level052Ball> ball;
    };

    /// A ball rolls to its new hole over this long.
    static constexpr float MOVE_SECONDS = 0.5f;
    /// The solved board shrinks away over this long.
    static constexpr float HIDE_SECONDS = 1.0f;
    /// The automatic solution: the pause after letting go of a picked ball, each ball's shrink and growth,
    /// and the pause before the board is checked.
    static constexpr float SOLVE_DESELECT_SECONDS = 0.3f;
    static constexpr float SOLVE_BALL_SECONDS = 0.5f;
    static constexpr float SOLVE_END_SECONDS = 1.1f;
    /// The linter gives up looking for a way to solve a board with more arrangements than this.
    static constexpr size_t MAX_SEARCHED_BOARDS = 200000;

    eng::Ref<Level052Cell> selectedCell;
    bool locked = false;
    std::vector<eng::Ref<Level052Cell>> cells;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> tapSound;
    std::shared_ptr<eng::AudioClip> successSound;
    std::vector<SolveGroup> _solveGroups;

    static void Register(eng::Registry& r);

    /// A tap on a hole: picks its ball, lets go of it, picks another or moves the picked ball there.
    void TapOnCell(Level052Cell* cell);
    /// With every hole holding what it wants: the success sound, the board shrinks away, the exit opens.
    /// Once.
    void CheckPuzzle();
    /// Puts every ball into its final hole by itself, one after another, then checks the board.
    void Solve();
    bool IsSolved() const { return _solved; }
    bool IsSolving() const { return _solving; }
    bool IsMoving() const { return _moving; }
    /// Checks, for the linter, that the holes, balls and solution agree and that the board can be solved.
    void CheckBoard(std::vector<std::string>& problems) const;

private:
    void MoveBall(Level052Cell* from, Level052Cell* to);
    void OnBoardHidden();
    eng::Routine SolveSequence();

    bool _solved = false;
    bool _solving = false;
    bool _moving = false;
};

} // namespace vr
