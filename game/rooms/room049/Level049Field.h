#pragma once
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/rooms/RoomComponent.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Transform;
} // namespace eng

namespace vr {

class Level049Cog;
class Level049Shaft;

/// Room 49's gear board: once every shaft carries a cog of its size the train turns, the board shrinks away
/// and the exit opens.
class Level049Field : public eng::Component, public eng::RoutineUser {
public:
    /// A cog dropped this near a shaft (in the screen plane) lands on it.
    static constexpr float SHAFT_REACH = 0.4f;
    /// The train turns, and the board shrinks away, over this long.
    static constexpr float TRAIN_SECONDS = 5.0f;
    /// The automatic solution moves each cog over this long and starts the next one this much later.
    static constexpr float SOLVE_MOVE_SECONDS = 1.0f;
    static constexpr float SOLVE_NEXT_COG_DELAY = 0.5f;

    std::vector<eng::Ref<Level049Shaft>> shafts;
    std::vector<eng::Ref<Level049Cog>> cogs;
    std::function<void()> onPuzzleHidden;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> gearsSound;

    static void Register(eng::Registry& r);

    void Awake() override;

    /// The first shaft within reach of the cog, or none.
    Level049Shaft* FindShaftForCog(const eng::Transform& cogTransform) const;
    /// With every shaft carrying a cog of its size: the train turns and the board shrinks away. Runs once.
    void CheckPuzzle();
    /// Puts a fitting cog on every shaft by itself, one after another, and lets the train run.
    void Solve();
    /// The board has shrunk away: it closes and the exit opens.
    void OnPuzzleHidden();
    bool IsSolved() const { return _solved; }
    bool IsSolving() const { return _solving; }
    /// True once the board no longer takes the player's cogs.
    bool IsLocked() const { return _solved || _solving; }
    /// Checks, for the linter, that every shaft can get a cog of its size.
    void CheckTrain(std::vector<std::string>& problems) const;

private:
    eng::Routine SolveSequence();

    bool _solved = false;
    bool _solving = false;
};

} // namespace vr
