#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace vr {

class Level040Button;

/// Room 40's lamp board: keeps taps away while lamps fade, and opens the exit once every lamp is lit.
class Level040Controller : public eng::Component {
public:
    eng::Ref<LevelController> controller;
    std::vector<eng::Ref<Level040Button>> buttons;
    std::shared_ptr<eng::AudioClip> successSound;

    static void Register(eng::Registry& r);

    /// Every button stops taking taps (while lamps fade).
    void Lock();
    /// The buttons take taps again, unless the board is solved.
    void Unlock();
    /// Run as each fade ends: with a lamp still dark the buttons take taps again; with every lamp lit the
    /// exit opens, once.
    void CheckPuzzle();
    /// Every lamp back as it was when the room began; a solved board stays lit.
    void ResetPuzzle();
    /// True from the moment every lamp is lit.
    bool IsSolved() const { return _solved; }

private:
    void CheckBoard(std::vector<std::string>& problems) const;

    bool _solved = false;
};

} // namespace vr
