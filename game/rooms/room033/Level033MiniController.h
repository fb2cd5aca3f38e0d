#pragma once
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/rooms/RoomComponent.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace vr {

class Level033Cell;

/// Room 33's card panel: cards are turned two at a time, matching pairs stay face up, and once every pair is
/// found the panel shrinks away and the exit opens.
class Level033MiniController : public eng::Component, public eng::RoutineUser {
public:
    static constexpr float SHOW_SECONDS = 0.5f;
    /// The automatic solution turns a pair's second card this long after its first, and waits this long
    /// after the second before the next pair.
    static constexpr float SOLVE_SECOND_CARD_DELAY = 0.2f;
    static constexpr float SOLVE_PAIR_PAUSE = 1.0f;

    std::vector<eng::Ref<Level033Cell>> cells;
    eng::Ref<LevelController> levelController;
    eng::Ref<Level033Cell> openedCell;
    bool gameLocked = false;
    std::function<void()> onHidden;
    std::shared_ptr<eng::AudioClip> openCellSound;
    std::shared_ptr<eng::AudioClip> successSound;
    std::shared_ptr<eng::AudioClip> openSound;

    static void Register(eng::Registry& r);

    void Awake() override;

    /// Grows the panel to its full size.
    void Show();
    /// Shrinks the panel away; then it closes and the exit opens.
    void Hide();
    /// The panel has shrunk away: it closes and the exit opens.
    void OnHidden();
    bool IsLocked() const { return gameLocked; }
    void Lock() { gameLocked = true; }
    void Unlock() { gameLocked = false; }
    /// A card has turned face up: the first of a pair waits, the second is compared with it.
    void OpenCell(Level033Cell* cell);
    /// Once every card is fixed: the open sound, and the panel shrinks away. Runs once.
    void CheckCombination();
    /// Turns over the pairs of the first quarter of the cards by itself, one pair at a time.
    void Solve50();
    /// Turns over every pair by itself, one pair at a time.
    void Solve100();
    /// True from the moment the last pair was found.
    bool IsSolved() const { return _solved; }
    /// True while an automatic solution runs.
    bool IsSolving() const { return _solving; }
    /// Checks, for the linter, that the cards come in pairs of pictures.
    void CheckCells(std::vector<std::string>& problems) const;

private:
    void StartSolve(size_t considered);
    eng::Routine SolveSequence();
    bool AnyCellTurning() const;
    void SetCellsTappable(bool tappable, bool onlyUnfixed);

    bool _solved = false;
    bool _solving = false;
    /// How many of the first cards the running solution takes as the first card of a pair.
    size_t _considered = 0;
};

} // namespace vr
