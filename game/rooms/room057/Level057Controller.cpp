/*
 * Runs the game on the board: it finds lines, answers the player and reports the result to the
 * mage. A cross enters through CheckCombination, which looks for a line, then for a full board,
 * and only then calls AITurn; the mage's nought goes back through ChangeType into
 * CheckCombination, where the chain ends because only a cross is answered. Awake has to fill cells
 * first, as index arithmetic on that list gives the rows and columns.
 */
#include "game/rooms/room057/Level057Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "game/rooms/room057/Level057Cell.h"
#include "game/rooms/room057/Level057Mage.h"

#include <fmt/format.h>

namespace vr {

namespace {

/// The order in which the mage tries the cells of a line: the middle first, then outwards.
constexpr int kLevel057AnswerOrder[Level057Controller::SIZE] = {2, 1, 3, 0, 4};

} // namespace

void Level057Controller::Register(eng::Registry& r) {
    r.Add<Level057Controller>("Level057Controller")
        .Field("typeXSprite", &Level057Controller::typeXSprite)
        .Field("typeOSprite", &Level057Controller::typeOSprite)
        .Field("mage", &Level057Controller::mage)
        .Method("Reset", &Level057Controller::Reset)
        .Method("OnPlayerWin", &Level057Controller::OnPlayerWin)
        .Method("OnAIWin", &Level057Controller::OnAIWin)
        .Method("OnNoMoreMoves", &Level057Controller::OnNoMoreMoves)
        .Check(&Level057Controller::CheckBoard);
}

void Level057Controller::Awake() {
    cells.clear();
    // The order of the children is the board's layout: cell i lies in row i / SIZE and column i %
    // SIZE, so with five to a row cell 7 is row 1, column 2.
    for (eng::Transform* child : GetTransform().Children())
        if (auto* cell = child->GetComponent<Level057Cell>()) cells.push_back(cell);
    freeCellsIndexes.clear();
}

int Level057Controller::GetCellIndex(const Level057Cell* cell) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cell && cells[i] == cell) return int(i);
    return -1;
}

Level057Controller::CellType Level057Controller::TypeAt(int index) const {
    // A missing cell reads as NONE, the same as an empty one, so callers that go on to use the
    // cell must check the board size first.
    if (index < 0 || size_t(index) >= cells.size() || !cells[size_t(index)]) return CellType::NONE;
    return cells[size_t(index)]->type;
}

int Level057Controller::CountInLine(int index, int step, bool alongRow, CellType t) const {
    int count = 0;
    int row = index / SIZE;
    int column = index % SIZE;
    // Row and column are bounded separately, so a run cannot wrap from the end of one row to the
    // start of the next. The starting cell is included: with crosses in columns 1 to 4 and the
    // start at 3, step 1 gives 2 and step -1 gives 3, 5 in all.
    while (row >= 0 && row < SIZE && column >= 0 && column < SIZE && TypeAt(row * SIZE + column) == t) {
        ++count;
        if (alongRow)
            column += step;
        else
            row += step;
    }
    return count;
}

void Level057Controller::CheckCombination(Level057Cell* cell) {
    const int i = GetCellIndex(cell);
    if (i < 0 || cells.size() != size_t(CELL_COUNT)) return;
    const CellType t = cell->type;
    // The placed cell is counted in both directions, so more than four means a run of four through it.
    bool line = CountInLine(i, 1, true, t) + CountInLine(i, -1, true, t) > LINE;
    if (!line) line = CountInLine(i, 1, false, t) + CountInLine(i, -1, false, t) > LINE;
    if (line) {
        if (t == CellType::X) OnPlayerWin();
        if (t == CellType::O) OnAIWin();
        return;
    }
    // The line check comes first, so a winning mark in the last free cell is a win and not a draw.
    bool anyEmpty = false;
    for (int k = 0; k < CELL_COUNT; ++k)
        if (TypeAt(k) == CellType::NONE) anyEmpty = true;
    if (!anyEmpty) {
        OnNoMoreMoves();
        return;
    }
    if (t == CellType::X) AITurn(cell);
}

Level057Cell* Level057Controller::FirstEmptyInRow(int row) const {
    for (int column : kLevel057AnswerOrder)
        if (TypeAt(row * SIZE + column) == CellType::NONE) return cells[size_t(row * SIZE + column)];
    return nullptr;
}

Level057Cell* Level057Controller::FirstEmptyInColumn(int column) const {
    for (int row : kLevel057AnswerOrder)
        if (TypeAt(row * SIZE + column) == CellType::NONE) return cells[size_t(row * SIZE + column)];
    return nullptr;
}

void Level057Controller::AITurn(Level057Cell* userCell) {
    const int i = GetCellIndex(userCell);
    if (i < 0 || cells.size() != size_t(CELL_COUNT)) return;
    const int r = i / SIZE;
    const int c = i % SIZE;
    int rowX = 0, rowFilled = 0, colX = 0, colFilled = 0;
    for (int k = 0; k < SIZE; ++k) {
        const CellType inRow = TypeAt(r * SIZE + k);
        const CellType inColumn = TypeAt(k * SIZE + c);
        rowX += inRow == CellType::X;
        rowFilled += inRow != CellType::NONE;
        colX += inColumn == CellType::X;
        colFilled += inColumn != CellType::NONE;
    }
    Level057Cell* answer = nullptr;
    // The mage prefers the line through the player's cross that holds more crosses, and a tie goes
    // to the column: a first cross at row 2, column 2 counts 1 and 1, so the nought goes to row 1
    // of that column. Noughts count only as filled cells, so the mage does not look for a line of
    // its own.
    if (rowX > colX) {
        if (rowFilled < SIZE)
            answer = FirstEmptyInRow(r);
        else if (colFilled < SIZE)
            answer = FirstEmptyInColumn(c);
    } else if (colFilled < SIZE) {
        answer = FirstEmptyInColumn(c);
    } else {
        freeCellsIndexes.clear();
        for (int k = 0; k < CELL_COUNT; ++k)
            if (TypeAt(k) == CellType::NONE) freeCellsIndexes.push_back(k);
        if (!freeCellsIndexes.empty()) {
            // Both bounds are inclusive, hence size() - 1; on an empty list that would wrap around
            // to a huge number, which the check above prevents.
            std::uniform_int_distribution<size_t> pick(0, freeCellsIndexes.size() - 1);
            answer = cells[size_t(freeCellsIndexes[pick(_random)])];
        }
    }
    if (answer) answer->ChangeType(CellType::O, true);
}

void Level057Controller::Reset() {
    // check is false, so clearing does not look for lines or set off the mage; _inGame stays as it
    // is.
    for (Level057Cell* cell : cells)
        if (cell) cell->ChangeType(CellType::NONE, false);
}

void Level057Controller::OnPlayerWin() {
    _inGame = false;
    if (mage) mage->HideMageAndCompleteLevel();
}

void Level057Controller::OnAIWin() {
    _inGame = false;
    if (mage) mage->ShowFunnyMage();
}

void Level057Controller::OnNoMoreMoves() {
    _inGame = false;
    if (mage) mage->ShowFunnyMage();
}

void Level057Controller::CheckBoard(std::vector<std::string>& problems) const {
    int found = 0;
    // Walks the children instead of cells, which Awake fills. The number in a message counts cells
    // alone, from 0, skipping children without one.
    for (eng::Transform* child : GetTransform().Children()) {
        auto* cell = child->GetComponent<Level057Cell>();
        if (!cell) continue;
        ++found;
        if (cell->controller.Get() != this)
            problems.push_back(fmt::format("cell {}: its controller is not this board", found - 1));
    }
    if (found != CELL_COUNT)
        problems.push_back(fmt::format("the board has {} cells, but needs {}", found, CELL_COUNT));
    if (!typeXSprite || !typeOSprite)
        problems.push_back("typeXSprite, typeOSprite: both pictures are needed");
    if (!mage) problems.push_back("mage: no Level057Mage");
}

} // namespace vr
