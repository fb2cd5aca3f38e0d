#pragma once
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace eng {
class ParticleSystem;
} // namespace eng

namespace vr {

class Level025Gong;

/// Room 25's gong order, beside the room's controller: the gongs struck in the secret order open the exit, a
/// wrong one starts the order over with a burst of fire.
class Level025Controller : public eng::Component, public eng::RoutineUser {
public:
    std::vector<eng::Ref<Level025Gong>> _gongs;
    std::string validPassword;
    eng::Ref<eng::ParticleSystem> extraFireParticle;
    std::string currentPassword;
    std::shared_ptr<eng::AudioClip> errorSound;
    eng::Ref<AudioManager> audioManager;
    /// One light per symbol of the order: light i shows while i + 1 symbols are struck right.
    std::vector<eng::Ref<eng::GameObject>> progressLights;

    static void Register(eng::Registry& r);

    void Start() override;
    /// Adds a struck gong's symbol to the order; opens the exit on the whole order, starts over on a wrong
    /// one.
    void EnterPassword(const std::string& c);
    /// Strikes the gongs of the order one a second, which opens the exit.
    void Solve();
    /// The gong whose index is the decimal digit `c`, or null when there is none.
    Level025Gong* GongForDigit(char c) const;
    /// For the linter: every symbol of the order has its gong, marked with that symbol.
    void CheckGongs(std::vector<std::string>& problems) const;
    /// True from the moment the whole order has been struck.
    bool IsSolved() const { return _done; }

private:
    eng::Routine SolveSequence();
    void ShowProgress();

    bool _done = false;
    bool _solving = false;
    static constexpr float SOLVE_STEP_SECONDS = 1;
};

} // namespace vr
