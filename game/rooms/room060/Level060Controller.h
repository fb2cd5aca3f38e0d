#pragma once
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace vr {

class Level060Parrot;

/// Room 60's melody: the play button makes the four parrots sing it, and the parrots tapped in the same order
/// open the exit; a wrong call starts the entry over with a shake.
class Level060Controller : public eng::Component, public eng::RoutineUser {
public:
    /// One call of the melody: the parrot that sings it and the pause before the next call.
    struct Call {
        int parrot;
        float pause;
    };
    /// The melody the parrots sing, in order.
    static constexpr Call MELODY[] = {{0, 1.0f}, {1, 0.9f}, {2, 0.8f}, {3, 0.7f}, {1, 0.6f},
                                      {2, 0.5f}, {0, 0.5f}, {2, 0.5f}, {3, 0.5f}, {1, 0.5f}};

    eng::Ref<Level060Parrot> parrot00;
    eng::Ref<Level060Parrot> parrot01;
    eng::Ref<Level060Parrot> parrot02;
    eng::Ref<Level060Parrot> parrot03;
    eng::Ref<eng::SpriteRenderer> playButton;
    bool locked = false;
    std::string validPassword = MelodySymbols();
    std::string currentPassword;
    eng::Ref<LevelController> controller;
    /// One lamp per call of the melody: lamp i shows while i + 1 calls are entered right.
    std::vector<eng::Ref<eng::GameObject>> progressLights;
    std::shared_ptr<eng::AudioClip> errorSound;
    std::shared_ptr<eng::AudioClip> successSound;

    /// Seconds of each half of the play button's pulse.
    static constexpr float PULSE_SECONDS = 2;

    static void Register(eng::Registry& r);

    void Awake() override;
    void Start() override;
    /// Makes the parrots sing the melody and starts the entry over; does nothing while the melody plays.
    void PlayMelody();
    /// Adds a parrot's symbol to the entry: the whole melody opens the exit, a wrong call empties the entry
    /// and shakes the scene.
    void EnterPasswordSymbol(const std::string& s);
    /// The parrot of `index` (0 to 3), or null.
    Level060Parrot* Parrot(int index) const;
    /// True once the melody has been repeated and the exit told to open.
    bool IsSolved() const { return _opened; }
    /// For the linter: parrot0N carries the symbol N and answers to this controller.
    void CheckParrots(std::vector<std::string>& problems) const;

    /// The symbols of the melody's calls, in order.
    static std::string MelodySymbols();

private:
    eng::Routine Melody();
    void ShowProgress();

    eng::Ref<AudioManager> _audioManager;
    bool _opened = false;
};

} // namespace vr
