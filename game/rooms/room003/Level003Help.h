#pragma once
#include "game/help/HelpBehaviour.h"

namespace vr {

class Entity;
class IndustrialClock;

/// The steps of room 3's guide, in order.
enum class Level003HelpStates {
    TapOnClock,
    PickTheScrap,
    SelectTheScrap,
    TapOnLeftSide,
    TapOnRightSide,
    TapOnElevator
};

/// Room 3's guide: the hand taps the clock, the crowbar in the past, its cell, each half of the door in the
/// future, then the exit.
///
/// The flag "InPast" follows the clock, "ScrapSelected" the crowbar's selection in the bar.
class Level003Help : public HelpBehaviourOf<Level003HelpStates> {
public:
    using States = Level003HelpStates;

    eng::Ref<IndustrialClock> clockController;
    /// The crowbar, whose selection the guide follows.
    eng::Ref<Entity> scrap;

    static void Register(eng::Registry& r);

    void Init() override;

    /// The hand taps the clock.
    void TapOnClock_Enter() {}
    /// The hand taps the crowbar in the past.
    void PickTheScrap_Enter() {}
    /// The hand taps the crowbar's cell.
    void SelectTheScrap_Enter() {}
    /// The hand taps the left half of the door.
    void TapOnLeftSide_Enter() {}
    /// The hand leaves the left half.
    void TapOnLeftSide_Exit() {}
    /// The hand taps the right half of the door.
    void TapOnRightSide_Enter() {}
    /// The hand leaves the right half.
    void TapOnRightSide_Exit() {}
    /// The hand points at the open exit.
    void TapOnElevator_Enter() {}
};

} // namespace vr
