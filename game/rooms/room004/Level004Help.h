#pragma once
#include "game/help/HelpBehaviour.h"

namespace vr {

/// The steps of room 4's guide, in order.
enum class Level004HelpStates { TapOnBox, HoldOnBox, TapOnElevator };

/// Room 4's guide: the hand taps the control box, presses and pulls its handle down, then points at the lift.
class Level004Help : public HelpBehaviourOf<Level004HelpStates> {
public:
    using States = Level004HelpStates;

    static void Register(eng::Registry& r);

    void Init() override;

    /// The hand taps the closed box.
    void TapOnBox_Enter() {}
    /// The hand holds the handle and pulls it down.
    void HoldOnBox_Enter() {}
    /// The hand points at the arrived lift.
    void TapOnElevator_Enter() {}
};

} // namespace vr
