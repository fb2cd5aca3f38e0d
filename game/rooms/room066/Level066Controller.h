#pragma once
#include "engine/core/Math.h"
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/rooms/RoomComponent.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vr {

/// Room 66's program board: four direction buttons queue moves for the little bot, the activate button runs
/// them; each move is followed by a try to power a lock standing right of the bot, and all three locks
/// powered in one run open the exit.
class Level066Controller : public eng::Component, public eng::RoutineUser {
public:
    static constexpr int FIELD_COLS = 7;
    static constexpr int FIELD_ROWS = 7;
    static constexpr int CELL_COUNT = FIELD_COLS * FIELD_ROWS;
    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr float GLOW_SECONDS = 0.5f;
    static constexpr float GLOW_HOLD_SECONDS = 0.6f;
    static constexpr float POWER_PAUSE_SECONDS = 1;
    static constexpr float RESET_SECONDS = 0.5f;

    enum class Command : std::int32_t {
        LEFT = 0,
        RIGHT = 1,
        UP = 2,
        DOWN = 3,
        ACTIVATE = 4,
        SWITCH_LAMP = 5
    };
    enum class ObjectType : std::int32_t { EMPTY = 0, BOT = 1, LOCK0 = 2, LOCK1 = 3, LOCK2 = 4 };

    /// One square of the board.
    struct Cell {
        ObjectType type = ObjectType::EMPTY;
    };

    float cellSize = 0.6f;
    float cellOffsetX = 0;
    float cellOffsetY = 0;
    std::deque<Command> botCommands;
    std::vector<Cell> cells;
    bool botLocked = false;
    eng::Ref<eng::Transform> botTransform;
    eng::Ref<eng::Transform> lock0Transform;
    eng::Ref<eng::Transform> lock1Transform;
    eng::Ref<eng::Transform> lock2Transform;
    int defaultBotCellId = -1;
    std::shared_ptr<eng::Picture> lockActiveSprite;
    std::shared_ptr<eng::Picture> lockInactiveSprite;
    eng::Ref<eng::SpriteRenderer> lock0SpriteRenderer;
    eng::Ref<eng::SpriteRenderer> lock1SpriteRenderer;
    eng::Ref<eng::SpriteRenderer> lock2SpriteRenderer;
    eng::Ref<eng::SpriteRenderer> botActiveSpriteRenderer;
    bool lock0Opened = false;
    bool lock1Opened = false;
    bool lock2Opened = false;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> tapSound;
    std::shared_ptr<eng::AudioClip> powerSound;
    std::shared_ptr<eng::AudioClip> successSound;
    /// Shown while the buttons take commands (the panel's ready lamp).
    eng::Ref<eng::GameObject> readyIndicator;
    /// Shown while the buttons take commands and a program waits to be run (the activate button's glow).
    eng::Ref<eng::GameObject> programIndicator;

    static void Register(eng::Registry& r);

    void Start() override;

    /// Queues a move one column to the left.
    void EnterCommandLeft();
    /// Queues a move one column to the right.
    void EnterCommandRight();
    /// Queues a move one row up.
    void EnterCommandUp();
    /// Queues a move one row down.
    void EnterCommandDown();
    /// Runs the queued program.
    void EnterCommandActivate();
    /// Takes one button's command; ignored while a program runs.
    void EnterCommand(Command c);

    /// The lowest cell id holding `type`, or -1.
    int FindCellIdByType(ObjectType type) const;
    /// Swaps the bot's cell with `targetCellId` and puts the bot there, at once or over half a second.
    void BotFly(int targetCellId, bool instant);
    /// The centre of a cell as a local position of the bot and the locks.
    eng::Vec3 CellCenterPosition(int row, int column);
    /// Opens the exit once all three locks are powered in this run.
    void CheckPuzzle();

    /// True from the moment the third lock is powered.
    bool IsSolved() const { return _solved; }
    /// True while a program run is going on.
    bool IsRunning() const { return _running; }

private:
    eng::Routine ExecuteCommands();
    void PowerLock(ObjectType lock);
    void ShowIndicators();
    void CheckBoard(std::vector<std::string>& problems) const;

    bool _running = false;
    bool _solved = false;
    bool _opened = false;
};

} // namespace vr
