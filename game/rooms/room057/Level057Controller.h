#pragma once
#include "game/rooms/RoomComponent.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vr {

class Level057Cell;
class Level057Mage;

/// Room 57's board of 5 by 5 cells: checks every mark for a line of four and answers each cross with the
/// mage's nought.
class Level057Controller : public eng::Component {
public:
    /// What a cell holds.
    enum class CellType : int32_t { NONE = 0, X = 1, O = 2 };

    static constexpr int SIZE = 5;
    static constexpr int CELL_COUNT = SIZE * SIZE;
    static constexpr int LINE = 4;

    std::shared_ptr<eng::Picture> typeXSprite;
    std::shared_ptr<eng::Picture> typeOSprite;
    std::vector<Level057Cell*> cells;
    std::vector<int> freeCellsIndexes;
    eng::Ref<Level057Mage> mage;

    static void Register(eng::Registry& r);

    void Awake() override;

    /// The first index that holds this very cell, or -1.
    int GetCellIndex(const Level057Cell* cell) const;
    /// Looks for a line of four through the mark just placed and ends the game or passes the turn.
    void CheckCombination(Level057Cell* cell);
    /// The mage's nought in answer to the cross just placed.
    void AITurn(Level057Cell* userCell);
    /// Empties every cell without checks.
    void Reset();
    /// The player's line: the mage steps aside and the exit opens.
    void OnPlayerWin();
    /// The mage's line: the mage laughs.
    void OnAIWin();
    /// A full board with no line: the mage laughs.
    void OnNoMoreMoves();

    /// True from the moment a game is shown until it ends: only then do the cells take taps.
    bool IsInGame() const { return _inGame; }
    /// Marks a game as shown (true) or over (false).
    void SetInGame(bool inGame) { _inGame = inGame; }
    /// The mark of cell `index`, or NONE outside the board.
    CellType TypeAt(int index) const;
    /// Checks, for the linter, that the board has its 25 cells and both pictures.
    void CheckBoard(std::vector<std::string>& problems) const;

private:
    int CountInLine(int index, int step, bool alongRow, CellType t) const;
    Level057Cell* FirstEmptyInRow(int row) const;
    Level057Cell* FirstEmptyInColumn(int column) const;

    bool _inGame = false;
    std::mt19937 _random{std::random_device{}()};
};

} // namespace vr
