/*
 * Runs the ball board: one tap picks a ball, a tap on a linked empty hole moves it, and once every
 * hole holds what it wants the board shrinks away and the room opens. The `locked` flag shuts out
 * taps while a ball travels, during the automatic solution and after success. Player moves and the
 * automatic solution both end in CheckPuzzle, which alone marks the board solved. CheckBoard tests
 * the data instead, and searches the possible moves for a way to the goal.
 */
#include "game/rooms/room052/Level052Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/coro/Waits.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room052/Level052Ball.h"
#include "game/rooms/room052/Level052Cell.h"
#include "game/shell/room/LevelController.h"

#include <deque>
#include <fmt/format.h>
#include <map>
#include <set>

namespace vr {

namespace {

/// Reads the automatic solution: `[{"cell": path, "ball": path or null}, ...]`, paths from the file's root.
void Level052ReadSolveGroups(Level052Controller& board, const eng::Json& j, eng::FieldContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected an array of {\"cell\": path, \"ball\": path or null}");
        return;
    }
    // Sized before any path is resolved, because the callbacks write by index. A malformed entry
    // keeps its place as an empty group, which SolveSequence skips and CheckBoard reports.
    board._solveGroups.assign(j.size(), {});
    eng::Ref<Level052Controller> self(&board);
    for (size_t i = 0; i < j.size(); ++i) {
        const eng::Json& group = j[i];
        const std::string where = fmt::format("group {}: ", i);
        if (!group.is_object() || !group.contains("cell") || !group["cell"].is_string()) {
            ctx.Error(where + "expected {\"cell\": path, \"ball\": path or null}");
            continue;
        }
        for (const auto& [key, value] : group.items())
            if (key != "cell" && key != "ball") ctx.Error(where + "unknown key '" + key + "'");
        ctx.ResolveObject(group["cell"].get<std::string>(), [self, i](eng::GameObject* go) -> std::string {
            auto* cell = go ? go->GetComponent<Level052Cell>() : nullptr;
            if (!cell) return "the cell's object has no Level052Cell";
            if (self && i < self->_solveGroups.size()) self->_solveGroups[i].cell = cell;
            return "";
        });
        // A missing or null ball is valid: the solution leaves this hole empty.
        if (!group.contains("ball") || group["ball"].is_null()) continue;
        if (!group["ball"].is_string()) {
            ctx.Error(where + "expected the ball as an object path or null");
            continue;
        }
        ctx.ResolveObject(group["ball"].get<std::string>(), [self, i](eng::GameObject* go) -> std::string {
            auto* ball = go ? go->GetComponent<Level052Ball>() : nullptr;
            if (!ball) return "the ball's object has no Level052Ball";
            if (self && i < self->_solveGroups.size()) self->_solveGroups[i].ball = ball;
            return "";
        });
    }
}

} // namespace

void Level052Controller::Register(eng::Registry& r) {
    r.Add<Level052Controller>("Level052Controller")
        .Field("selectedCell", &Level052Controller::selectedCell)
        .Field("locked", &Level052Controller::locked)
        .Field("cells", &Level052Controller::cells)
        .Field("controller", &Level052Controller::controller)
        .Field("tapSound", &Level052Controller::tapSound)
        .Field("successSound", &Level052Controller::successSound)
        .Custom("_solveGroups", eng::FieldKind::Array, &Level052ReadSolveGroups)
        .Method("CheckPuzzle", &Level052Controller::CheckPuzzle)
        .Method("Solve", &Level052Controller::Solve)
        .Check(&Level052Controller::CheckBoard);
}

void Level052Controller::TapOnCell(Level052Cell* cell) {
    // A solved board ignores every tap, also while it shrinks away.
    if (locked || _solved || !cell) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(tapSound);
    // Held while the tap is handled. The branch that moves a ball returns with it still set, and
    // the end of the move clears it.
    locked = true;
    Level052Cell* selected = selectedCell.Get();
    if (!selected) {
        if (cell->ball) {
            selectedCell = cell;
            cell->Select();
        }
    } else if (cell == selected || !selected->LinkedWithCell(cell)) {
        // A second tap on the picked hole, or a tap on one it has no link to, only drops the pick;
        // the hole just tapped is not picked in its place.
        selected->Deselect();
        selectedCell = nullptr;
    } else {
        selected->Deselect();
        if (!cell->ball) {
            MoveBall(selected, cell);
            return; // locked until the ball is in its new hole
        }
        // A linked hole that is already full takes over the pick: with balls in A and B and a link
        // from A to B, tapping A and then B leaves B picked.
        selectedCell = cell;
        cell->Select();
    }
    locked = false;
}

// Needs a ball in `from` and an empty `to`. The holes' records change at once, before the tween,
// so the board's state is already final while the ball is still travelling.
void Level052Controller::MoveBall(Level052Cell* from, Level052Cell* to) {
    Level052Ball* ball = from->ball.Get();
    to->ball = ball;
    from->ball = nullptr;
    selectedCell = nullptr;
    _moving = true;
    // The ball becomes the new hole's child first, so the tween can aim at one fixed local point
    // for every hole: its origin, with z at -0.1.
    ball->GetTransform().SetParent(&to->GetTransform(), true);
    eng::Ref<Level052Controller> self(this);
    eng::tw::LocalMove(ball->GetTransform(), eng::Vec3{0, 0, -0.1f}, MOVE_SECONDS).OnComplete([self] {
        if (!self) return;
        // Cleared before the test for a running solution, because SolveSequence waits on this flag
        // and would otherwise never go on.
        self->_moving = false;
        // The automatic solution, if it started meanwhile, keeps the board to itself.
        if (self->_solving) return;
        self->locked = false;
        self->CheckPuzzle();
    });
}

void Level052Controller::CheckPuzzle() {
    // An empty list is turned away here, since the loop below would find no unsatisfied hole and
    // count the board as solved.
    if (_solved || _solving || cells.empty()) return;
    for (const eng::Ref<Level052Cell>& cell : cells)
        if (!cell || !cell->RequiredSatisfied()) return;
    _solved = true;
    locked = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(successSound);
    eng::Ref<Level052Controller> self(this);
    eng::tw::Scale(GetTransform(), 0, HIDE_SECONDS).OnComplete([self] {
        if (self) self->OnBoardHidden();
    });
}

void Level052Controller::OnBoardHidden() {
    // The hidden board takes no more taps.
    GetGameObject().SetActive(false);
    if (controller) controller->OpenRoom();
}

void Level052Controller::Solve() {
    if (_solved || _solving) return;
    _solving = true;
    // Locked now and not in the routine, which may first wait for a travelling ball; no tap can
    // pick or move another one meanwhile.
    locked = true;
    StartRoutine(SolveSequence());
}

eng::Routine Level052Controller::SolveSequence() {
    // A ball on its way finishes its move first.
    eng::WaitAwaiter moved = eng::WaitWhile([this] { return _moving; });
    co_await moved;
    if (Level052Cell* selected = selectedCell.Get()) {
        selected->Deselect();
        selectedCell = nullptr;
        // The released ball gets this pause to grow back before the loop may start scaling it
        // again.
        eng::WaitAwaiter letGo = eng::WaitSeconds(SOLVE_DESELECT_SECONDS);
        co_await letGo;
    }
    for (const SolveGroup& group : _solveGroups) {
        Level052Cell* cell = group.cell.Get();
        if (!cell) continue;
        Level052Ball* ball = group.ball.Get();
        // The ball leaves the hole it was in, so no two holes ever hold it.
        if (ball)
            for (const eng::Ref<Level052Cell>& other : cells)
                if (other && other.Get() != cell && other->ball.Get() == ball) other->ball = nullptr;
        // A ball that was here and is not the group's own now belongs to no hole until its own
        // group comes. With red in A and green in B, the group "A, green" empties B and drops red
        // from A, and the group "B, red" then gives red its place.
        cell->ball = ball;
        if (!ball) continue;
        eng::Transform& t = ball->GetTransform();
        t.SetParent(&cell->GetTransform(), true);
        eng::Tween shrink = eng::tw::Scale(t, 0, SOLVE_BALL_SECONDS).SetEase(eng::Ease::InOutExpo);
        eng::WaitAwaiter shrunk = eng::WaitForTween(shrink);
        co_await shrunk;
        // The growth is not awaited, so the next group begins while this ball is still growing.
        // The position is set while the scale is zero, which hides the jump to the new hole.
        eng::tw::Scale(t, 1, SOLVE_BALL_SECONDS).SetEase(eng::Ease::InOutExpo);
        t.SetLocalPosition({0, 0, -0.1f});
    }
    // The last ball's growth was not awaited either, so this pause comes before the check that may
    // shrink the whole board.
    eng::WaitAwaiter settle = eng::WaitSeconds(SOLVE_END_SECONDS);
    co_await settle;
    // Both flags are cleared before the check, which refuses to run while `_solving` is set. If
    // the holes are satisfied CheckPuzzle locks the board again at once; if not, the player has it
    // back.
    locked = false;
    _solving = false;
    CheckPuzzle();
}

void Level052Controller::CheckBoard(std::vector<std::string>& problems) const {
    using Type = Level052Ball::Type;
    if (cells.empty()) {
        problems.push_back("cells: the board has no hole");
        return;
    }
    // Maps each hole to its place in `cells`, so that links and solution groups can be turned into
    // indices; a hole listed twice keeps its first place.
    std::map<const Level052Cell*, size_t> index;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) {
            problems.push_back(fmt::format("cells[{}]: no hole", i));
            // The loops below dereference every hole, so the check cannot go on past an empty
            // entry.
            return;
        }
        if (!index.emplace(cells[i].Get(), i).second)
            problems.push_back(fmt::format("cells[{}]: the hole is listed twice", i));
    }
    std::set<const Level052Ball*> balls;
    // From here the board is plain data: the colours held at the start, the colours wanted, and
    // for each hole the indices it links to.
    std::vector<Type> start(cells.size(), Type::NONE), goal(cells.size(), Type::NONE);
    std::vector<std::vector<size_t>> links(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const Level052Cell& cell = *cells[i];
        const std::string name = cell.GetGameObject().Name();
        goal[i] = cell.requiredBallType;
        if (cell.controller.Get() != this) problems.push_back(name + ": its controller is not this board");
        for (const eng::Ref<Level052Cell>& linked : cell.linkedCells) {
            auto it = linked ? index.find(linked.Get()) : index.end();
            if (it == index.end())
                problems.push_back(name + ": links to a hole that is not on the board");
            else
                links[i].push_back(it->second);
        }
        if (!cell.ball) continue;
        start[i] = cell.ball->type;
        if (cell.ball->type == Type::NONE) problems.push_back(name + ": its ball is neither red nor green");
        if (cell.ball->GetTransform().Parent() != &cell.GetTransform())
            problems.push_back(name + ": its ball is not a child of the hole");
        if (!balls.insert(cell.ball.Get()).second)
            problems.push_back(name + ": its ball is in another hole too");
    }
    // The automatic solution names every hole once and every ball once, and leaves each hole as it wants.
    std::set<const Level052Cell*> named;
    std::set<const Level052Ball*> placed;
    // The colours left by the automatic solution; a hole that no group fills stays NONE.
    std::vector<Type> solved(cells.size(), Type::NONE);
    for (size_t g = 0; g < _solveGroups.size(); ++g) {
        const SolveGroup& group = _solveGroups[g];
        auto it = group.cell ? index.find(group.cell.Get()) : index.end();
        if (it == index.end()) {
            problems.push_back(fmt::format("_solveGroups[{}]: the hole is not on the board", g));
            continue;
        }
        if (!named.insert(group.cell.Get()).second)
            problems.push_back(fmt::format("_solveGroups[{}]: the hole is named twice", g));
        if (!group.ball) continue;
        if (!balls.count(group.ball.Get()))
            problems.push_back(fmt::format("_solveGroups[{}]: the ball lies in no hole of the board", g));
        if (!placed.insert(group.ball.Get()).second)
            problems.push_back(fmt::format("_solveGroups[{}]: the ball is placed twice", g));
        solved[it->second] = group.ball->type;
    }
    // The set drops repeats and takes only holes of the board, so equal sizes mean that each hole
    // is named.
    if (named.size() != cells.size()) problems.push_back("_solveGroups: not every hole is named");
    if (placed.size() != balls.size()) problems.push_back("_solveGroups: not every ball is placed");
    if (solved != goal) problems.push_back("_solveGroups: the holes do not end as they want");
    // The search compares a board with the goal only after a move, so the starting one has to be
    // compared here.
    if (start == goal) {
        problems.push_back("cells: the board starts solved");
        return;
    }
    // Every arrangement reachable by moves along the links, until the solved one turns up.
    std::set<std::vector<Type>> seen{start};
    std::deque<std::vector<Type>> queue{start};
    // Boards are taken in the order they were found. Passing the limit leaves boards in the queue,
    // and that is how the final message tells "too many" from "no solution".
    while (!queue.empty() && seen.size() <= MAX_SEARCHED_BOARDS) {
        std::vector<Type> board = std::move(queue.front());
        queue.pop_front();
        for (size_t from = 0; from < board.size(); ++from) {
            if (board[from] == Type::NONE) continue;
            for (size_t to : links[from]) {
                // The same rule as in TapOnCell: a ball moves only along a link and only into an
                // empty hole.
                if (board[to] != Type::NONE) continue;
                std::vector<Type> next = board;
                // Swapping a colour with NONE is one move: RED, NONE becomes NONE, RED.
                std::swap(next[from], next[to]);
                if (next == goal) return;
                // Only a board not seen before is queued, so moves back and forth between two
                // holes cannot keep the search going.
                if (seen.insert(next).second) queue.push_back(std::move(next));
            }
        }
    }
    problems.push_back(queue.empty() ? "cells: no moves along the links solve the board"
                                     : "cells: the board has too many arrangements to check");
}

} // namespace vr
