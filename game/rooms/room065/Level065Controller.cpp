/*
 * Runs a 4 by 4 sliding puzzle whose state is the order of `cells`: the index is the place, the
 * entry is what stands there. Loading fills the entries and Start puts the tiles on their places
 * at once. A tap then goes through OnCellTap, MoveCell and DragCell, which change the order first
 * and move the picture after it, and the end of the slide calls CheckPuzzle. `cellsLocked` is held
 * from the tap to the end of the slide, so one move runs at a time, and `_solved` ends play for
 * good.
 */
#include "game/rooms/room065/Level065Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldContext.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

#include <fmt/format.h>
#include <set>

namespace vr {

namespace {

/// Reads the board: `[{"tile": path or null, "requiredId": n}, ...]` in place order, paths from the file's
/// root.
void Level065ReadCells(Level065Controller& board, const eng::Json& j, eng::FieldContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected an array of {\"tile\": path or null, \"requiredId\": place}");
        return;
    }
    // The array gets its full size before a tile is looked up, since the callbacks below write by
    // index. An entry rejected for its requiredId keeps -1, which CheckBoard reports.
    board.cells.assign(j.size(), {});
    eng::Ref<Level065Controller> self(&board);
    for (size_t i = 0; i < j.size(); ++i) {
        const eng::Json& entry = j[i];
        const std::string where = fmt::format("cell {}: ", i);
        if (!entry.is_object() || !entry.contains("requiredId") || !entry["requiredId"].is_number_integer()) {
            ctx.Error(where + "expected {\"tile\": path or null, \"requiredId\": place}");
            continue;
        }
        for (const auto& [key, value] : entry.items())
            if (key != "tile" && key != "requiredId") ctx.Error(where + "unknown key '" + key + "'");
        board.cells[i].requiredId = entry["requiredId"].get<int>();
        // The gap is an entry with a null or absent tile; it still needs a requiredId, because
        // CheckPuzzle compares the gap's place too.
        if (!entry.contains("tile") || entry["tile"].is_null()) continue;
        if (!entry["tile"].is_string()) {
            ctx.Error(where + "expected the tile as an object path or null");
            continue;
        }
        ctx.ResolveObject(entry["tile"].get<std::string>(), [self, i](eng::GameObject* go) -> std::string {
            if (!go) return "no tile";
            // The reference and the index are tested again here, so an answer that comes after the
            // board is gone or has shrunk writes nothing.
            if (self && i < self->cells.size()) self->cells[i].tile = go;
            return "";
        });
    }
}

} // namespace

void Level065Controller::Register(eng::Registry& r) {
    r.Add<Level065Controller>("Level065Controller")
        .Custom("cells", eng::FieldKind::Array, &Level065ReadCells)
        .Field("cellsLocked", &Level065Controller::cellsLocked)
        .Field("lastTappedObject", &Level065Controller::lastTappedObject)
        .Field("field", &Level065Controller::field)
        .Field("controller", &Level065Controller::controller)
        .Field("tapSound", &Level065Controller::tapSound)
        .Field("successSound", &Level065Controller::successSound)
        .Method("OnCellTap", &Level065Controller::OnCellTap)
        .Method("CheckPuzzle", &Level065Controller::CheckPuzzle)
        .Check(&Level065Controller::CheckBoard);
}

void Level065Controller::Start() {
    // A lock left set by the data would make OnCellTap refuse every tap, and with no slide under
    // way nothing would clear it.
    cellsLocked = false;
    for (const Cell& cell : cells)
        if (cell.tile) DragCell(cell, true);
}

void Level065Controller::OnCellTap(eng::GameObject* tapped) {
    // A move under way, or a solved board (also while it shrinks away), takes no taps.
    if (cellsLocked || _solved) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(tapSound);
    cellsLocked = true;
    lastTappedObject = tapped;
    for (const Cell& cell : cells)
        if (tapped && cell.tile.Get() == tapped) {
            // After a successful move the lock stays on until the slide ends in DragCell; without
            // a move there is no slide to clear it, so it is released here. The loop must end now,
            // as the swap has changed what `cell` refers to.
            if (!MoveCell(cell)) cellsLocked = false;
            return;
        }
    cellsLocked = false;
}

Level065Controller::Cell Level065Controller::GetCellByCoordinates(int x, int y) const {
    // Only the id is range-checked, so x must be 0 to 3: (4, 0) gives id 4, which is column 0 of
    // row 1.
    const int id = CellMatrixCoordinatesToId({x, y});
    if (id < 0 || id >= int(cells.size())) return {};
    return cells[size_t(id)];
}

int Level065Controller::GetCellId(const Cell& cell) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == cell) return int(i);
    return -1;
}

Level065Controller::IntVector2 Level065Controller::CellIdToMatrixCoordinates(int id) {
    return {id % MATRIX_WIDTH, id / MATRIX_WIDTH};
}

int Level065Controller::CellMatrixCoordinatesToId(IntVector2 coordinates) {
    return coordinates.x + MATRIX_WIDTH * coordinates.y;
}

eng::Vec3 Level065Controller::CellPosition(IntVector2 c) {
    // Centres the grid on the field's origin with a step of 0.81: columns 0 and 3 lie at x -1.215
    // and 1.215, rows 0 and 3 at y 1.215 and -1.215.
    return {0.81f * float(c.x) - 1.215f, 0.81f * float(MATRIX_HEIGHT - c.y) - 2.025f, -0.1f};
}

bool Level065Controller::MoveCell(const Cell& cell) {
    const int id = GetCellId(cell);
    if (id < 0 || cells.size() != size_t(CELL_COUNT)) return false;
    const IntVector2 at = CellIdToMatrixCoordinates(id);
    // The gap is looked for left, right, above, then below.
    const IntVector2 candidates[] = {{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}};
    for (const IntVector2& next : candidates) {
        // Without the column test, place 3 at the end of row 0 would take place 4, the start of
        // row 1, for its right neighbour.
        if (next.x < 0 || next.x >= MATRIX_WIDTH || next.y < 0 || next.y >= MATRIX_HEIGHT) continue;
        const int gapId = CellMatrixCoordinatesToId(next);
        if (cells[size_t(gapId)].tile) continue;
        // Whole entries change places, so each requiredId travels with its tile and the gap keeps
        // its own.
        std::swap(cells[size_t(id)], cells[size_t(gapId)]);
        // The moved tile is now at `gapId`. `cell` may refer into `cells` and would then name the
        // gap, so it must not be used after the swap.
        DragCell(cells[size_t(gapId)], false);
        return true;
    }
    return false;
}

void Level065Controller::DragCell(const Cell& cell, bool instant) {
    const int id = GetCellId(cell);
    eng::GameObject* tile = cell.tile.Get();
    if (id < 0 || !tile) return;
    const eng::Vec3 to = CellPosition(CellIdToMatrixCoordinates(id));
    eng::Transform& t = tile->GetTransform();
    if (instant) {
        t.SetLocalPosition(to);
        return;
    }
    eng::Ref<Level065Controller> self(this);
    eng::tw::LocalMove(t, to, MOVE_SECONDS).OnComplete([self] {
        if (!self || self->_solved) return;
        // Unlocking comes before the check because a solved board sets the lock again in
        // CheckPuzzle.
        self->cellsLocked = false;
        self->CheckPuzzle();
    });
}

void Level065Controller::CheckPuzzle() {
    if (_solved || cells.size() != size_t(CELL_COUNT)) return;
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].requiredId != int(i)) return;
    // Set before the sound and the shrinking, so a second call returns at the top and the exit is
    // opened once.
    _solved = true;
    cellsLocked = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(successSound);
    eng::Ref<LevelController> level = controller;
    if (!field) {
        if (level) level->OpenRoom();
        return;
    }
    // The callback holds the level itself, so opening the exit does not depend on this component
    // still being there.
    eng::tw::Scale(field->GetTransform(), 0, HIDE_SECONDS).OnComplete([level] {
        if (level) level->OpenRoom();
    });
}

void Level065Controller::CheckBoard(std::vector<std::string>& problems) const {
    if (cells.size() != size_t(CELL_COUNT)) {
        problems.push_back(fmt::format("cells: the board has {} places, not {}", cells.size(), CELL_COUNT));
        return;
    }
    std::set<int> wanted;
    std::set<const eng::GameObject*> tiles;
    int gap = -1;
    std::vector<int> order(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        order[i] = cell.requiredId;
        if (cell.requiredId < 0 || cell.requiredId >= CELL_COUNT || !wanted.insert(cell.requiredId).second)
            problems.push_back(
                fmt::format("cells[{}]: requiredId {} is out of range or wanted twice", i, cell.requiredId));
        if (!cell.tile) {
            if (gap >= 0) problems.push_back(fmt::format("cells[{}]: a second gap", i));
            gap = int(i);
        } else if (!tiles.insert(cell.tile.Get()).second) {
            problems.push_back(fmt::format("cells[{}]: the tile stands on two places", i));
        }
    }
    if (gap < 0) problems.push_back("cells: the board has no gap");
    // Past this point `order` holds each number from 0 to 15 once; the sorting loop below relies
    // on that to stay in range and to end.
    if (!problems.empty()) return;
    // Each slide swaps the gap with a tile and moves the gap one place: an arrangement can be solved exactly
    // when the parity of its order matches the parity of the gap's distance from its own place.
    int swaps = 0;
    // Each swap puts one number on its own index, so `swaps` has the parity of the arrangement.
    for (size_t i = 0; i < order.size(); ++i)
        while (order[i] != int(i)) {
            std::swap(order[i], order[size_t(order[i])]);
            ++swaps;
        }
    const IntVector2 at = CellIdToMatrixCoordinates(gap);
    const IntVector2 home = CellIdToMatrixCoordinates(cells[size_t(gap)].requiredId);
    const int distance = std::abs(at.x - home.x) + std::abs(at.y - home.y);
    // With the gap at 14 and the tile for 14 at 15, there is one swap and a distance of 1, so it
    // can be solved. With the gap at home and just two tiles exchanged, one swap meets distance 0
    // and it cannot.
    if (swaps % 2 != distance % 2) problems.push_back("cells: the starting arrangement cannot be solved");
    if (swaps == 0) problems.push_back("cells: the board starts solved");
}

} // namespace vr
