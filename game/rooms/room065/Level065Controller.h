#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace vr {

/// Room 65's board of fifteen sliding tiles and one gap: a tapped tile beside the gap slides into it, and
/// once every tile stands on its own place the board shrinks away and the exit opens.
class Level065Controller : public eng::Component {
public:
    static constexpr int MATRIX_WIDTH = 4;
    static constexpr int MATRIX_HEIGHT = 4;
    static constexpr int CELL_COUNT = MATRIX_WIDTH * MATRIX_HEIGHT;
    /// A tile slides into the gap over this long.
    static constexpr float MOVE_SECONDS = 0.3f;
    /// The solved board shrinks away over this long.
    static constexpr float HIDE_SECONDS = 1.0f;

    /// One place of the board: the tile standing there (none for the gap) and the place it belongs to.
    struct Cell {
        eng::Ref<eng::GameObject> tile;
        int requiredId = -1;
        bool operator==(const Cell& o) const {
            return tile.Get() == o.tile.Get() && requiredId == o.requiredId;
        }
    };

    /// A place as column and row; row 0 is the top row.
    struct IntVector2 {
        int x = 0;
        int y = 0;
    };

    std::vector<Cell> cells;
    bool cellsLocked = false;
    eng::Ref<eng::GameObject> lastTappedObject;
    eng::Ref<eng::GameObject> field;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> tapSound;
    std::shared_ptr<eng::AudioClip> successSound;

    static void Register(eng::Registry& r);

    void Start() override;

    /// A tap on a tile (the tile's tap wiring passes it): slides it into the gap if the gap is beside it.
    void OnCellTap(eng::GameObject* tapped);
    /// The entry at column x, row y.
    Cell GetCellByCoordinates(int x, int y) const;
    /// The index of the entry equal to `cell`, or -1.
    int GetCellId(const Cell& cell) const;
    static IntVector2 CellIdToMatrixCoordinates(int id);
    static int CellMatrixCoordinatesToId(IntVector2 coordinates);
    /// The board position of place (x, y).
    static eng::Vec3 CellPosition(IntVector2 coordinates);
    /// Swaps the tile with the gap beside it and slides it there; false (nothing moved) without a gap beside.
    bool MoveCell(const Cell& cell);
    /// Puts the tile of `cell` on the place of its index, at once or over MOVE_SECONDS.
    void DragCell(const Cell& cell, bool instant);
    /// With every entry on its own place: the success sound, the board shrinks away and the exit opens. Once.
    void CheckPuzzle();

    bool IsSolved() const { return _solved; }
    /// Checks, for the linter, that the board has its 16 places, one gap, every place wanted once, and a
    /// starting arrangement that can be solved and is not solved already.
    void CheckBoard(std::vector<std::string>& problems) const;

private:
    bool _solved = false;
};

} // namespace vr
