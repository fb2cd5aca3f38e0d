#pragma once
#include "game/rooms/RoomComponent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace vr {

class Level061Cell;

/// Room 61's leapfrog chain in a box: positive tokens hop forward along the chain, negative ones backward,
/// one cell or over one, into a gap; when every token stands where the chain wants it the panel shrinks away
/// and the exit opens.
class Level061Controller : public eng::Component {
public:
    /// What a cell holds, or wants to hold.
    enum class CellValue : int32_t { NONE = 0, POSITIVE = 1, NEGATIVE = 2 };
    /// A cell's look: at rest, or picked to move (it pulses).
    enum class CellState : int32_t { NORMAL = 0, ACTIVE = 1 };

    /// The panel grows in and shrinks away over this long.
    static constexpr float SHOW_SECONDS = 1.0f;
    static constexpr float HIDE_SECONDS = 1.0f;
    /// The linter stops looking for a way to solve a chain with more arrangements than this.
    static constexpr size_t MAX_SEARCHED_CHAINS = 200000;
    /// No chain is longer: a walk along `nextCell` that goes on further has run into a loop.
    static constexpr int MAX_CHAIN_LENGTH = 64;

    eng::Ref<eng::GameObject> boxClosed;
    eng::Ref<eng::GameObject> boxOpened;
    eng::Ref<eng::Transform> miniGameFieldTransform;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::Picture> positiveSprite;
    std::shared_ptr<eng::Picture> negativeSprite;
    eng::Ref<Level061Cell> selectedCell;
    eng::Ref<Level061Cell> firstCell;
    std::shared_ptr<eng::AudioClip> tapSound;
    std::shared_ptr<eng::AudioClip> successSound;
    std::shared_ptr<eng::AudioClip> openBoxSound;
    std::shared_ptr<eng::AudioClip> showMinigameSound;

    static void Register(eng::Registry& r);

    void Awake() override;

    /// A tap on a cell: picks its token, lets it go, picks another, or hops the picked token into the cell.
    void TapOnCell(Level061Cell* cell);
    /// Lifts the box's lid; a second call does nothing.
    void OpenBox();
    /// Grows the chain's panel out of the open box, once.
    void ShowMiniGame();
    /// The success sound, the panel shrinks away, then the exit opens. Once.
    void HideMiniGame();
    /// With every token where the chain wants it (the last cell is not asked), hides the panel.
    void CheckPuzzle();
    /// Lets go of the picked token, if any (a hint starts from nothing picked).
    void ClearSelection();

    /// The token in `from` may hop into the empty `to`: forward for a positive one, backward for a negative
    /// one, by one cell or over one. A link missing at the chain's ends is no way at all.
    static bool MoveAllowed(const Level061Cell* from, const Level061Cell* to);
    bool IsSolved() const { return _solved; }
    bool IsShown() const { return _shown; }
    /// Checks, for the linter, that the chain is linked both ways, belongs to this panel and can be solved.
    void CheckChain(std::vector<std::string>& problems) const;

private:
    void Select(Level061Cell* cell);
    void OnMiniGameHidden();

    bool _boxOpen = false;
    bool _shown = false;
    bool _solved = false;
};

} // namespace vr
