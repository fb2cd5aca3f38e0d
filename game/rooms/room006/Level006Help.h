#pragma once
#include "game/help/HelpBehaviour.h"

namespace vr {

class Entity;

/// The steps of room 6's guide, in order.
enum class Level006HelpStates {
    DragCanon,
    PickupMathes,
    PickupBall,
    SelectBall,
    TapCanon,
    SelectMathes,
    TapElevator
};

/// Room 6's guide: the hand shows the cannon rolling left, taps the matches and the ball, their cells and the
/// cannon in turn, then the broken exit.
///
/// Which item is selected in the bar is known only here: the flags "BallSelected" and "MathesSelected" follow
/// it (selecting one item unselects the other).
class Level006Help : public HelpBehaviourOf<Level006HelpStates> {
public:
    using States = Level006HelpStates;

    eng::Ref<Entity> canonBall;
    eng::Ref<Entity> matches;

    static void Register(eng::Registry& r);

    void Init() override;

    /// Shows the hand tapping the cell that holds the ball, wherever it went.
    void ShowTapOnBall();
    /// Shows the hand tapping the cell that holds the matches.
    void ShowTapOnMathes();

    /// The hand slides along the floor to the left: tilt the phone.
    void DragCanon_Enter() {}
    /// The hand taps the matches on the shelf.
    void PickupMathes_Enter() {}
    /// The hand taps the ball on the floor.
    void PickupBall_Enter() {}
    /// The hand taps the ball's cell.
    void SelectBall_Enter() {}
    /// The hand taps the cannon.
    void TapCanon_Enter() {}
    /// The hand taps the matches' cell.
    void SelectMathes_Enter() {}
    /// The hand points at the open exit.
    void TapElevator_Enter() {}

private:
    /// Follows the selection of `item`: its own flag on select, both flags off on unselect.
    void Follow(Entity* item, const char* flag, const char* other);
};

} // namespace vr
