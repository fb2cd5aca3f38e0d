/*
 * Runs a sliding puzzle whose state lives in the cells, with currentCell as the one marker.
 * SelectCell sets the marker and MoveByDirection slides it; both end in UpdateFieldState, which
 * places the arrows and, when the marker has nowhere to go, calls CheckField to finish or clear
 * the board. Finishing sets _solved, and the end of the shrink tween runs OnMiniGameClosed, which
 * opens the room. Start has to come first, since it loads the layout and sets that callback. The
 * solver and CheckBoard test a layout without playing it.
 */
#include "game/rooms/room045/Level045Field.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room045/Level045Cell.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>
#include <fmt/format.h>

namespace vr {

namespace {

/// True when the marker at `marker` on `board` can be pushed on to a board with no empty cell left.
bool Level045FieldFills(std::vector<int>& board, int marker) {
    // The search plays a slide in each open direction, recurses from where it stopped and then
    // undoes it. Only a stuck marker ends a path, just as UpdateFieldState calls CheckField only
    // when no direction is open.
    bool stuck = true;
    for (int d = Level045Field::DIRECTION_UP; d <= Level045Field::DIRECTION_RIGHT; ++d) {
        int next = Level045Field::NextIndex(marker, d);
        if (next < 0 || board[size_t(next)] != Level045Field::STATE_EMPTY) continue;
        stuck = false;
        std::vector<int> filled;
        int at = marker;
        // The slide fills each cell it enters, the last one included, and at ends on that last
        // cell. From 0 along an empty top row to the right it fills 1, 2, 3 and 4 and stops with
        // at = 4.
        for (; next >= 0 && board[size_t(next)] == Level045Field::STATE_EMPTY;
             next = Level045Field::NextIndex(at, d)) {
            board[size_t(next)] = Level045Field::STATE_FILLED;
            filled.push_back(next);
            at = next;
        }
        const bool solved = Level045FieldFills(board, at);
        // The undo runs before the result is returned, so the next direction, and the caller, find
        // the board as it was.
        for (int i : filled)
            board[size_t(i)] = Level045Field::STATE_EMPTY;
        if (solved) return true;
    }
    // A marker that could move has already tried its directions in vain, so only a stuck one may
    // count a full board as solved.
    return stuck && std::find(board.begin(), board.end(), Level045Field::STATE_EMPTY) == board.end();
}

} // namespace

void Level045Field::Register(eng::Registry& r) {
    r.Add<Level045Field>("Level045Field")
        .Field("field", &Level045Field::field)
        .Field("controller", &Level045Field::controller)
        .Field("cells", &Level045Field::cells)
        .Field("sprites", &Level045Field::sprites)
        .Field("controls", &Level045Field::controls)
        .Field("controlUp", &Level045Field::controlUp)
        .Field("controlDown", &Level045Field::controlDown)
        .Field("controlLeft", &Level045Field::controlLeft)
        .Field("controlRight", &Level045Field::controlRight)
        .Field("currentCell", &Level045Field::currentCell)
        .Field("errorSound", &Level045Field::errorSound)
        .Field("successSound", &Level045Field::successSound)
        .Field("selectCell", &Level045Field::selectCell)
        .Method("LoadInitialData", &Level045Field::LoadInitialData)
        .Method("UpdateFieldState", &Level045Field::UpdateFieldState)
        .Method("MoveByDirection", &Level045Field::MoveByDirection)
        .Method("OnMiniGameClosed", &Level045Field::OnMiniGameClosed)
        .Check(&Level045Field::CheckBoard);
}

void Level045Field::Start() {
    LoadInitialData();
    // The callback runs when a tween ends, so it holds a Ref and tests it in case the board is
    // gone by then.
    eng::Ref<Level045Field> self(this);
    onMiniGameClosed = [self] {
        if (self) self->OnMiniGameClosed();
    };
    // Without a marker this just hides the arrows until a starting cell is chosen.
    UpdateFieldState();
}

void Level045Field::LoadInitialData() {
    // Cells beyond the end of the layout become blocks, so a short layout cannot leave them open
    // to the marker.
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->SetState(i < field.size() ? field[i] : STATE_BLOCK);
}

void Level045Field::SelectCell(Level045Cell* cell) {
    if (!IsInProgress() || !cell) return;
    // Once a marker is set, taps on other cells do not move it. A starting cell with no empty
    // neighbour goes straight through UpdateFieldState to CheckField.
    if (cell->GetState() == STATE_EMPTY && !currentCell) {
        currentCell = cell;
        cell->SetState(STATE_CURRENT);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(selectCell);
    }
    UpdateFieldState();
}

// Indexes run row by row, so a step up or down is SIZE and a step sideways is 1. From 7 the
// neighbours are 2, 12, 6 and 8; from 9 a step right gives -1, as 10 % 5 is 0, which keeps the
// marker from wrapping on to the next row.
int Level045Field::NextIndex(int index, int direction) {
    if (index < 0 || index >= CELL_COUNT) return -1;
    switch (direction) {
    case DIRECTION_UP:
        return index < SIZE ? -1 : index - SIZE;
    case DIRECTION_DOWN:
        return index >= CELL_COUNT - SIZE ? -1 : index + SIZE;
    case DIRECTION_LEFT:
        return index % SIZE == 0 ? -1 : index - 1;
    case DIRECTION_RIGHT:
        return (index + 1) % SIZE == 0 ? -1 : index + 1;
    default:
        return -1;
    }
}

int Level045Field::StateAt(int index) const {
    // A missing cell reads as a block, so any index that reads as empty can be used in cells
    // without a further check.
    if (index < 0 || size_t(index) >= cells.size() || !cells[size_t(index)]) return STATE_BLOCK;
    return cells[size_t(index)]->GetState();
}

void Level045Field::MoveByDirection(int direction) {
    if (!IsInProgress() || !currentCell) return;
    for (;;) {
        // A marker that is not among the cells has the index -1, for which NextIndex gives -1 too,
        // so the loop ends.
        const int next = NextIndex(GetCellID(currentCell.Get()), direction);
        if (next < 0 || StateAt(next) != STATE_EMPTY) break;
        // Only the cell being left is marked filled; the marker's own state is set once, after the
        // loop. On the default layout a push right from 0 fills 0 to 3 and stops at 4, and a push
        // down then fills 4 and 9 and stops at 14, because 19 is blocked.
        currentCell->SetState(STATE_FILLED);
        currentCell = cells[size_t(next)];
    }
    currentCell->SetState(STATE_CURRENT);
    UpdateFieldState();
}

// This can only switch an arrow off, so UpdateFieldState switches each one on first; otherwise an
// arrow hidden at the last stop would stay hidden.
void Level045Field::HideArrow(eng::GameObject* arrow, int index, int direction) {
    if (!arrow) return;
    const int next = NextIndex(index, direction);
    if (next < 0 || StateAt(next) != STATE_EMPTY) arrow->SetActive(false);
}

void Level045Field::UpdateFieldState() {
    if (!currentCell) {
        if (controls) controls->SetActive(false);
        return;
    }
    const int index = GetCellID(currentCell.Get());
    if (controls) {
        const eng::Vec3 at = currentCell->GetTransform().Position();
        eng::Transform& group = controls->GetTransform();
        // The arrow group follows the marker in x and y but keeps its own z, and with it its depth
        // in the scene.
        group.SetPosition(eng::Vec3{at.x, at.y, group.Position().z});
        controls->SetActive(true);
    }
    // The order matches the DIRECTION constants 0 to 3, which index this array below.
    eng::GameObject* arrows[4] = {controlUp.Get(), controlDown.Get(), controlLeft.Get(), controlRight.Get()};
    for (int d = DIRECTION_UP; d <= DIRECTION_RIGHT; ++d) {
        if (arrows[d]) arrows[d]->SetActive(true);
        HideArrow(arrows[d], index, d);
    }
    bool anyLeft = false;
    // Open directions are counted from the cells, not from the arrows, so an arrow that is not set
    // does not make the marker look stuck.
    for (int d = DIRECTION_UP; d <= DIRECTION_RIGHT; ++d) {
        const int next = NextIndex(index, d);
        if (next >= 0 && StateAt(next) == STATE_EMPTY) anyLeft = true;
    }
    if (!anyLeft) CheckField();
}

void Level045Field::CheckField() {
    if (!IsInProgress()) return;
    AudioManager* audio = AudioManager::Instance();
    // The marker's own cell holds STATE_CURRENT and so does not count as empty; missing cells are
    // passed over.
    const bool full = std::none_of(cells.begin(), cells.end(), [](const eng::Ref<Level045Cell>& cell) {
        return cell && cell->GetState() == STATE_EMPTY;
    });
    if (full) {
        // From here on the board takes no taps, so the shrink and the success never start twice.
        _solved = true;
        // The board closes 0.8 seconds after the last move: a delay of 0.3, then a shrink of 0.5.
        eng::tw::Scale(GetTransform(), 0, HIDE_SECONDS)
            .SetDelay(HIDE_DELAY)
            .SetEase(eng::Ease::InExpo)
            .OnComplete(onMiniGameClosed);
        if (audio) audio->PlaySound(successSound);
        return;
    }
    // Every cell but the blocks becomes empty, the marker's included, which gives back the start
    // position of a layout made of empty and blocked cells.
    for (const eng::Ref<Level045Cell>& cell : cells)
        if (cell && cell->GetState() != STATE_BLOCK) cell->SetState(STATE_EMPTY);
    // SelectCell takes a new start only while there is no marker, so it has to be dropped here.
    currentCell = {};
    // The arrows stay away until a new starting cell is tapped.
    if (controls) controls->SetActive(false);
    if (audio) audio->PlaySound(errorSound);
}

void Level045Field::OnMiniGameClosed() {
    GetGameObject().SetActive(false);
    if (controller) controller->OpenRoom();
}

int Level045Field::GetCellID(const Level045Cell* cell) const {
    // The first match wins, so a cell listed twice reports its lower index; CheckBoard relies on
    // this to find duplicates.
    for (size_t i = 0; i < cells.size(); ++i)
        if (cell && cells[i].Get() == cell) return int(i);
    return -1;
}

std::shared_ptr<eng::Picture> Level045Field::GetDrawableByState(int state) const {
    if (state < 0 || size_t(state) >= sprites.size()) return nullptr;
    return sprites[size_t(state)];
}

bool Level045Field::IsSolvableFrom(const std::vector<int>& layout, int start) {
    // The search indexes the board without checking its length, so a layout of any other size is
    // turned down here.
    if (layout.size() != size_t(CELL_COUNT) || start < 0 || start >= CELL_COUNT) return false;
    if (layout[size_t(start)] != STATE_EMPTY) return false;
    // The search writes to the board, hence the copy. The start is marked as the marker's cell so
    // that no slide can enter it again.
    std::vector<int> board = layout;
    board[size_t(start)] = STATE_CURRENT;
    return Level045FieldFills(board, start);
}

bool Level045Field::IsSolvable(const std::vector<int>& layout) {
    for (int start = 0; start < CELL_COUNT; ++start)
        if (IsSolvableFrom(layout, start)) return true;
    return false;
}

void Level045Field::CheckBoard(std::vector<std::string>& problems) const {
    if (field.size() != size_t(CELL_COUNT))
        problems.push_back(fmt::format("field: {} cells, but the board has {}", field.size(), CELL_COUNT));
    for (size_t i = 0; i < field.size(); ++i)
        if (field[i] != STATE_EMPTY && field[i] != STATE_BLOCK)
            problems.push_back(
                fmt::format("field[{}]: {} is neither empty (0) nor blocked (1)", i, field[i]));
    // The size is tested again so that a layout of the wrong length is reported once, not also as
    // unsolvable.
    if (field.size() == size_t(CELL_COUNT) && !IsSolvable(field))
        problems.push_back("field: no starting cell fills the whole board");
    if (cells.size() != size_t(CELL_COUNT))
        problems.push_back(fmt::format("cells: {} cells, but the board has {}", cells.size(), CELL_COUNT));
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) {
            problems.push_back(fmt::format("cells[{}]: no Level045Cell", i));
            continue;
        }
        // The second of two equal entries finds the first one's index: the same cell at 3 and 8 is
        // reported for 8.
        if (GetCellID(cells[i].Get()) != int(i))
            problems.push_back(
                fmt::format("cells[{}]: the same cell as cells[{}]", i, GetCellID(cells[i].Get())));
        if (cells[i]->field.Get() != this)
            problems.push_back(fmt::format("cells[{}]: its field is not this board", i));
    }
    // GetDrawableByState uses the state, 0 to 3, as the index into sprites, so there has to be one
    // picture for each state.
    if (sprites.size() != 4)
        problems.push_back(fmt::format("sprites: {} pictures, but there are 4 states", sprites.size()));
    for (size_t i = 0; i < sprites.size(); ++i)
        if (!sprites[i]) problems.push_back(fmt::format("sprites[{}]: no picture", i));
    if (!controls || !controlUp || !controlDown || !controlLeft || !controlRight)
        problems.push_back("controls: the arrow group and all four arrows are needed");
}

} // namespace vr
