/*
 * Plays a programming puzzle on a 7 by 7 grid, where `cells` says what stands on each square and
 * the transforms follow it. EnterCommand fills `botCommands`, and the activate command starts
 * ExecuteCommands, which takes the queue from the front, moves the bot with BotFly and powers
 * locks with PowerLock. A run that ends without all three locks sends the bot home, clears the
 * lock flags and frees the buttons. A run that powers the third lock stops where it is, and the
 * end of the glow calls CheckPuzzle to open the exit.
 */
#include "game/rooms/room066/Level066Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

#include <fmt/format.h>
#include <utility>

namespace vr {

namespace {

using Level066Type = Level066Controller::ObjectType;

// The names stand in the order of the enum's numbers, because CheckBoard indexes this list by
// type; a new type must keep that order.
const std::vector<std::pair<std::string, Level066Type>>& Level066TypeNames() {
    static const std::vector<std::pair<std::string, Level066Type>> names{{"EMPTY", Level066Type::EMPTY},
                                                                         {"BOT", Level066Type::BOT},
                                                                         {"LOCK0", Level066Type::LOCK0},
                                                                         {"LOCK1", Level066Type::LOCK1},
                                                                         {"LOCK2", Level066Type::LOCK2}};
    return names;
}

/// One cell's type, written as its name ("LOCK1"), its number, or a record {"type": ...}.
bool Level066ReadType(const eng::Json& j, Level066Type& out) {
    // A record must hold the single key "type"; its value is read by the same rules. On failure
    // `out` is left untouched, so the cell stays EMPTY.
    if (j.is_object()) return j.size() == 1 && j.contains("type") && Level066ReadType(j["type"], out);
    if (j.is_number_integer()) {
        int v = j.get<int>();
        if (v < 0 || v > int(Level066Type::LOCK2)) return false;
        out = Level066Type(v);
        return true;
    }
    if (!j.is_string()) return false;
    for (const auto& [name, type] : Level066TypeNames())
        if (name == j.get<std::string>()) {
            out = type;
            return true;
        }
    return false;
}

void Level066ReadCells(Level066Controller& board, const eng::Json& j, eng::FieldContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected an array of cells (EMPTY, BOT, LOCK0, LOCK1 or LOCK2)");
        return;
    }
    board.cells.assign(j.size(), {});
    for (size_t i = 0; i < j.size(); ++i)
        if (!Level066ReadType(j[i], board.cells[i].type))
            ctx.Error(
                fmt::format("cell {}: expected EMPTY, BOT, LOCK0, LOCK1 or LOCK2, got {}", i, j[i].dump()));
}

void Level066Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(clip);
}

} // namespace

void Level066Controller::Register(eng::Registry& r) {
    r.Add<Level066Controller>("Level066Controller")
        .Field("cellSize", &Level066Controller::cellSize)
        .Field("cellOffsetX", &Level066Controller::cellOffsetX)
        .Field("cellOffsetY", &Level066Controller::cellOffsetY)
        .Custom("cells", eng::FieldKind::Array, &Level066ReadCells)
        .Field("botLocked", &Level066Controller::botLocked)
        .Field("botTransform", &Level066Controller::botTransform)
        .Field("lock0Transform", &Level066Controller::lock0Transform)
        .Field("lock1Transform", &Level066Controller::lock1Transform)
        .Field("lock2Transform", &Level066Controller::lock2Transform)
        .Field("defaultBotCellId", &Level066Controller::defaultBotCellId)
        .Field("lockActiveSprite", &Level066Controller::lockActiveSprite)
        .Field("lockInactiveSprite", &Level066Controller::lockInactiveSprite)
        .Field("lock0SpriteRenderer", &Level066Controller::lock0SpriteRenderer)
        .Field("lock1SpriteRenderer", &Level066Controller::lock1SpriteRenderer)
        .Field("lock2SpriteRenderer", &Level066Controller::lock2SpriteRenderer)
        .Field("botActiveSpriteRenderer", &Level066Controller::botActiveSpriteRenderer)
        .Field("lock0Opened", &Level066Controller::lock0Opened)
        .Field("lock1Opened", &Level066Controller::lock1Opened)
        .Field("lock2Opened", &Level066Controller::lock2Opened)
        .Field("controller", &Level066Controller::controller)
        .Field("tapSound", &Level066Controller::tapSound)
        .Field("powerSound", &Level066Controller::powerSound)
        .Field("successSound", &Level066Controller::successSound)
        .Field("readyIndicator", &Level066Controller::readyIndicator)
        .Field("programIndicator", &Level066Controller::programIndicator)
        .Method("EnterCommandLeft", &Level066Controller::EnterCommandLeft)
        .Method("EnterCommandRight", &Level066Controller::EnterCommandRight)
        .Method("EnterCommandUp", &Level066Controller::EnterCommandUp)
        .Method("EnterCommandDown", &Level066Controller::EnterCommandDown)
        .Method("EnterCommandActivate", &Level066Controller::EnterCommandActivate)
        .Method("CheckPuzzle", &Level066Controller::CheckPuzzle)
        .Check(&Level066Controller::CheckBoard);
}

void Level066Controller::CheckBoard(std::vector<std::string>& problems) const {
    if (cells.size() != size_t(CELL_COUNT))
        problems.push_back(fmt::format("cells: {} cells, the board has {}", cells.size(), CELL_COUNT));
    // EMPTY is left out, as it may fill many cells. The other types must be unique because
    // FindCellIdByType returns the first match and would overlook a second one.
    for (Level066Type type :
         {Level066Type::BOT, Level066Type::LOCK0, Level066Type::LOCK1, Level066Type::LOCK2}) {
        int count = 0;
        for (const Cell& cell : cells)
            if (cell.type == type) ++count;
        if (count != 1)
            problems.push_back(fmt::format("cells: {} cells hold {}, the board needs exactly one", count,
                                           Level066TypeNames()[size_t(type)].first));
    }
    if (!botTransform || !lock0Transform || !lock1Transform || !lock2Transform)
        problems.push_back("botTransform and the three lock transforms must all be set");
}

void Level066Controller::Start() {
    botLocked = false;
    botCommands.clear();
    // Half the board's width, 0.6 * 7 * 0.5 = 2.1 with the default cell size. This replaces
    // whatever offsets the data gave.
    cellOffsetX = cellOffsetY = cellSize * FIELD_COLS * 0.5f;
    // A board short of cells still plays: the missing ones are empty.
    if (cells.size() < size_t(CELL_COUNT)) cells.resize(CELL_COUNT);
    // The home cell comes from where BOT stands on the board, not from the loaded value. With no
    // BOT it is -1, and BotFly then returns without moving anything.
    defaultBotCellId = FindCellIdByType(ObjectType::BOT);
    BotFly(defaultBotCellId, true);
    const std::pair<ObjectType, eng::Transform*> locks[] = {{ObjectType::LOCK0, lock0Transform.Get()},
                                                            {ObjectType::LOCK1, lock1Transform.Get()},
                                                            {ObjectType::LOCK2, lock2Transform.Get()}};
    for (const auto& [type, lock] : locks) {
        int id = FindCellIdByType(type);
        if (lock && id >= 0) lock->SetLocalPosition(CellCenterPosition(id / FIELD_COLS, id % FIELD_COLS));
    }
    // The glow starts transparent so that the fade in PowerLock has something to bring up.
    if (botActiveSpriteRenderer) {
        eng::Color glow = botActiveSpriteRenderer->GetColor();
        glow.a = 0;
        botActiveSpriteRenderer->SetColor(glow);
    }
    ShowIndicators();
}

void Level066Controller::EnterCommandLeft() {
    EnterCommand(Command::LEFT);
}
void Level066Controller::EnterCommandRight() {
    EnterCommand(Command::RIGHT);
}
void Level066Controller::EnterCommandUp() {
    EnterCommand(Command::UP);
}
void Level066Controller::EnterCommandDown() {
    EnterCommand(Command::DOWN);
}
void Level066Controller::EnterCommandActivate() {
    EnterCommand(Command::ACTIVATE);
}

void Level066Controller::EnterCommand(Command c) {
    // While a program runs, and for good once the exit is opening, the buttons are dead.
    if (botLocked || _solved) return;
    // The lamp step is no button of its own: it is queued below, behind each move.
    if (c == Command::SWITCH_LAMP) return;
    Level066Play(tapSound);
    if (c == Command::ACTIVATE) {
        // The lock is set before the run starts, so the queue cannot be added to while
        // ExecuteCommands empties it. Activating an empty queue is allowed: the run goes straight
        // to its reset.
        botLocked = true;
        _running = true;
        ShowIndicators();
        StartRoutine(ExecuteCommands());
        return;
    }
    // LEFT then UP gives the queue LEFT, SWITCH_LAMP, UP, SWITCH_LAMP, so a lock is tried after
    // each single step and not just at the end.
    botCommands.push_back(c);
    botCommands.push_back(Command::SWITCH_LAMP);
    ShowIndicators();
}

int Level066Controller::FindCellIdByType(ObjectType type) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].type == type) return int(i);
    return -1;
}

void Level066Controller::BotFly(int targetCellId, bool instant) {
    const int from = FindCellIdByType(ObjectType::BOT);
    if (targetCellId < 0 || targetCellId >= int(cells.size())) return;
    // The grid changes at once, while the picture may take MOVE_SECONDS to follow. Whatever was on
    // the target cell goes to the bot's old one, so callers must aim at an empty cell or the bot's
    // own, or a lock would be shifted in the grid without its picture.
    if (from >= 0) std::swap(cells[size_t(from)].type, cells[size_t(targetCellId)].type);
    if (!botTransform) return;
    const eng::Vec3 centre = CellCenterPosition(targetCellId / FIELD_COLS, targetCellId % FIELD_COLS);
    // Ends a flight still under way, so that two tweens do not pull the bot to different places.
    eng::tw::Kill(botTransform.Get());
    if (instant)
        botTransform->SetLocalPosition(centre);
    else
        eng::tw::LocalMove(*botTransform, centre, MOVE_SECONDS);
}

eng::Vec3 Level066Controller::CellCenterPosition(int row, int column) {
    // Covers a call made before Start has set the offsets.
    if (cellOffsetX == 0) cellOffsetX = cellOffsetY = cellSize * FIELD_COLS * 0.5f;
    // Rows count upwards, which is why UP adds to the row. With the default size, columns 0, 3 and
    // 6 lie at x -1.8, 0 and 1.8; y adds a whole cell instead of half, so rows 0 and 6 lie at -1.5
    // and 2.1.
    return {cellSize * float(column) - cellOffsetX + cellSize / 2,
            cellSize * float(row) - cellOffsetY + cellSize, 0};
}

void Level066Controller::CheckPuzzle() {
    // `_opened` keeps the sound and the exit to one time, however many glow callbacks arrive.
    if (_opened || !lock0Opened || !lock1Opened || !lock2Opened) return;
    _opened = true;
    Level066Play(successSound);
    if (controller) controller->OpenRoom();
}

void Level066Controller::PowerLock(ObjectType lock) {
    Level066Play(powerSound);
    eng::Ref<eng::SpriteRenderer> picture = lock == ObjectType::LOCK0   ? lock0SpriteRenderer
                                            : lock == ObjectType::LOCK1 ? lock1SpriteRenderer
                                                                        : lock2SpriteRenderer;
    // The glow may outlast the board, so the callback goes through a reference it can test.
    eng::Ref<Level066Controller> self(this);
    if (botActiveSpriteRenderer) {
        // The lock's picture changes and the puzzle is checked when the glow is full, half a
        // second on; by then the flag set at the end of this method is in place.
        eng::tw::Fade(*botActiveSpriteRenderer, 1, GLOW_SECONDS).OnComplete([self, picture] {
            if (!self) return;
            if (picture) picture->SetPicture(self->lockActiveSprite);
            self->CheckPuzzle();
        });
        // The delay exceeds the fade in, so the glow rises until 0.5 s, holds until 0.6 s and is
        // gone at 1.1 s. The next try in a run comes after a 1 s pause and a 0.5 s move, when the
        // glow is out again.
        eng::tw::Fade(*botActiveSpriteRenderer, 0, GLOW_SECONDS).SetDelay(GLOW_HOLD_SECONDS);
    } else {
        if (picture) picture->SetPicture(lockActiveSprite);
        CheckPuzzle();
    }
    if (lock == ObjectType::LOCK0) lock0Opened = true;
    if (lock == ObjectType::LOCK1) lock1Opened = true;
    if (lock == ObjectType::LOCK2) lock2Opened = true;
}

eng::Routine Level066Controller::ExecuteCommands() {
    while (!botCommands.empty()) {
        const Command command = botCommands.front();
        botCommands.pop_front();
        // Looked up afresh for each command, since BotFly moves the BOT entry through the grid.
        const int id = FindCellIdByType(ObjectType::BOT);
        if (id < 0) {
            botCommands.clear();
            break;
        }
        const int row = id / FIELD_COLS;
        const int column = id % FIELD_COLS;
        if (command == Command::SWITCH_LAMP) {
            // In the last column `id + 1` would be the first cell of the next row: from id 6 it is
            // 7, which is row 1, column 0.
            if (column == FIELD_COLS - 1) continue;
            const ObjectType right = cells[size_t(id + 1)].type;
            if (right != ObjectType::LOCK0 && right != ObjectType::LOCK1 && right != ObjectType::LOCK2)
                continue;
            // The locks may be powered in whatever order. Trying one again in the same run repeats
            // the glow and the pause and leaves its flag set.
            PowerLock(right);
            if (lock0Opened && lock1Opened && lock2Opened) {
                // The run ends on the spot: the bot stays, the buttons stay dead and the glow opens the exit.
                _solved = true;
                _running = false;
                co_return;
            }
            // This pause is longer than GLOW_SECONDS, so the callback has set the active picture
            // before the reset below can put the inactive one back. A shorter pause could leave a
            // lock looking powered after a failed run.
            eng::WaitAwaiter pause = eng::WaitSeconds(POWER_PAUSE_SECONDS);
            co_await pause;
            continue;
        }
        // A move over the border leaves `target` on the bot's own cell. That cell holds BOT and
        // not EMPTY, so the test below treats it as blocked, just like a lock: LEFT from id 7
        // stays at 7 and ends the program.
        int target = id;
        if (command == Command::LEFT && column > 0) target = id - 1;
        if (command == Command::RIGHT && column < FIELD_COLS - 1) target = id + 1;
        if (command == Command::UP && row < FIELD_ROWS - 1) target = id + FIELD_COLS;
        if (command == Command::DOWN && row > 0) target = id - FIELD_COLS;
        if (target < 0 || target >= CELL_COUNT || cells[size_t(target)].type != ObjectType::EMPTY) {
            // The border or a lock is in the way: the rest of the program is dropped.
            botCommands.clear();
            break;
        }
        BotFly(target, false);
        // Waits out the flight, so the lock is tried when the bot has visibly arrived.
        eng::WaitAwaiter moved = eng::WaitSeconds(MOVE_SECONDS);
        co_await moved;
    }
    // Reached when the program runs out or is dropped. The home cell is empty or holds the bot
    // itself, because a run moves nothing else, so the swap in BotFly leaves the locks alone.
    BotFly(defaultBotCellId, false);
    botLocked = false;
    _running = false;
    // Locks count within one run only, so the next program has to power all three again.
    lock0Opened = lock1Opened = lock2Opened = false;
    for (const eng::Ref<eng::SpriteRenderer>& lock :
         {lock0SpriteRenderer, lock1SpriteRenderer, lock2SpriteRenderer})
        if (lock) lock->SetPicture(lockInactiveSprite);
    // Must follow the unlocking: the lamps are worked out from `botLocked`, `_solved` and the
    // queue, which is empty by now, so just the ready lamp comes on.
    ShowIndicators();
    eng::WaitAwaiter settle = eng::WaitSeconds(RESET_SECONDS);
    co_await settle;
}

void Level066Controller::ShowIndicators() {
    // Nothing updates the lamps by itself, so a change to the lock or the queue has to be followed
    // by a call here. The solved run needs none, as activating has already put both out.
    const bool entering = !botLocked && !_solved;
    if (readyIndicator) readyIndicator->SetActive(entering);
    if (programIndicator) programIndicator->SetActive(entering && !botCommands.empty());
}

} // namespace vr
