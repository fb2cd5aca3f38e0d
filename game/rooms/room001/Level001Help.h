#pragma once
#include "game/help/HelpBehaviour.h"

namespace vr {

/// The steps of room 1's guide, in order.
enum class Level001HelpStates { TapButton, TapElevator };

/// Room 1's guide: the hand taps the button, then points at the exit.
class Level001Help : public HelpBehaviourOf<Level001HelpStates> {
public:
    using States = Level001HelpStates;

    static void Register(eng::Registry& r);

    void Init() override;

    /// The first step: the hand on the button.
    void TapButton_Enter() {}
    /// The last step: the hand on the exit.
    void TapElevator_Enter() {}
};

} // namespace vr
