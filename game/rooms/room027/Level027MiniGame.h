#pragma once
#include "game/rooms/RoomComponent.h"

#include <vector>

namespace vr {

class Level027Picture;
class Level027PicturePart;

/// Room 27's puzzle board: once every part lies in its place the board locks and the exit opens.
class Level027MiniGame : public eng::Component {
public:
    /// Solve50/Solve100 put parts at this depth of the board.
    static constexpr float SOLVED_Z = -0.1f;

    std::vector<eng::Ref<Level027PicturePart>> parts;
    eng::Ref<Level027Picture> picture;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> successSound;
    std::shared_ptr<eng::AudioClip> windSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;

    /// With every part in its place: the success sound, "Place" on the board, and no part or picture takes
    /// input again. Runs once.
    void CheckPuzzle();
    /// Puts the first half of the parts into their places, then checks the board.
    void Solve50();
    /// Puts every part into its place, then checks the board.
    void Solve100();
    /// Plays the board's whoosh (called by the board's animation).
    void PlayWindSound();
    /// Opens the exit (called by the board's animation once the picture is done).
    void OpenRoom();
    /// Whether the picture has been completed.
    bool IsSolved() const { return _solved; }

private:
    void SolveFirst(size_t count);
    bool _solved = false;
};

} // namespace vr
