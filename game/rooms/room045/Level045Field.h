#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
} // namespace eng

namespace vr {

class Level045Cell;

/// Room 45's board of 5 by 5 cells: a marker slides from a chosen cell until something stops it, filling the
/// cells it leaves; a board left with no empty cell shrinks away and opens the exit, any other is cleared.
class Level045Field : public eng::Component {
public:
    static constexpr int STATE_EMPTY = 0;
    static constexpr int STATE_BLOCK = 1;
    static constexpr int STATE_FILLED = 2;
    static constexpr int STATE_CURRENT = 3;
    static constexpr int DIRECTION_UP = 0;
    static constexpr int DIRECTION_DOWN = 1;
    static constexpr int DIRECTION_LEFT = 2;
    static constexpr int DIRECTION_RIGHT = 3;
    static constexpr int SIZE = 5;
    static constexpr int CELL_COUNT = SIZE * SIZE;
    static constexpr float HIDE_DELAY = 0.3f;
    static constexpr float HIDE_SECONDS = 0.5f;

    /// The initial layout, row by row: empty and blocked cells.
    std::vector<int> field = {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1};
    eng::Ref<LevelController> controller;
    std::vector<eng::Ref<Level045Cell>> cells;
    std::vector<std::shared_ptr<eng::Picture>> sprites;
    eng::Ref<eng::GameObject> controls;
    eng::Ref<eng::GameObject> controlUp;
    eng::Ref<eng::GameObject> controlDown;
    eng::Ref<eng::GameObject> controlLeft;
    eng::Ref<eng::GameObject> controlRight;
    eng::Ref<Level045Cell> currentCell;
    std::function<void()> onMiniGameClosed;
    std::shared_ptr<eng::AudioClip> errorSound;
    std::shared_ptr<eng::AudioClip> successSound;
    std::shared_ptr<eng::AudioClip> selectCell;

    static void Register(eng::Registry& r);

    void Start() override;

    /// Gives every cell its state of the initial layout.
    void LoadInitialData();
    /// A tapped cell: an empty one becomes the marker when there is none yet.
    void SelectCell(Level045Cell* cell);
    /// Slides the marker one way until the board's edge or a cell that is not empty stops it.
    void MoveByDirection(int direction);
    /// Shows the arrows the marker can still take; with none left, the board is examined.
    void UpdateFieldState();
    /// A full board shrinks away and opens the exit; any other is cleared back to its layout.
    void CheckField();
    /// The board has shrunk away: it closes and the exit opens.
    void OnMiniGameClosed();
    /// The first index that holds this cell, or -1.
    int GetCellID(const Level045Cell* cell) const;
    /// The picture of a state, or none for a state without one.
    std::shared_ptr<eng::Picture> GetDrawableByState(int state) const;
    /// False once the board is full: from then on it takes no taps.
    bool IsInProgress() const { return !_solved; }
    /// The cell the marker would enter next from `index` going `direction`, or -1 at the board's edge.
    static int NextIndex(int index, int direction);
    /// True when the marker set on the empty cell `start` of `layout` can be pushed on to fill the board.
    static bool IsSolvableFrom(const std::vector<int>& layout, int start);
    /// True when some empty cell of `layout` starts a path that fills the whole board.
    static bool IsSolvable(const std::vector<int>& layout);
    /// Checks, for the linter, the layout, the cells and the pictures the board is given.
    void CheckBoard(std::vector<std::string>& problems) const;

private:
    int StateAt(int index) const;
    void HideArrow(eng::GameObject* arrow, int index, int direction);

    bool _solved = false;
};

} // namespace vr
