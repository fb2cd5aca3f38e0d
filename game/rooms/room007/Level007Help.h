#pragma once
#include "game/help/HelpBehaviour.h"

namespace vr {

class Entity;
class MagicHole;

/// The steps of room 7's guide, in order.
enum class Level007HelpStates {
    PickupHammer,
    OpenHole,
    GoDown,
    SelectHammer,
    BreakBarrel,
    PickupLever,
    SelectLever,
    TapLever,
    GoUp,
    TapElevator
};

/// Room 7's guide: the hand takes the player from the hammer through the trapdoor to the barrel and the lever
/// holder in the cellar, and back up the ladder to the open exit.
///
/// The holes tell it whether the trapdoor has opened ("HoleOpened") and which level the player is on
/// ("OnTop"); the items tell it which one is selected in the bar ("HammerSelected", "LeverSelected").
class Level007Help : public HelpBehaviourOf<Level007HelpStates> {
public:
    using States = Level007HelpStates;

    /// The trapdoor upstairs, and the hole at the ladder's top in the cellar.
    eng::Ref<MagicHole> topHoleController;
    eng::Ref<MagicHole> bottomHoleController;
    eng::Ref<Entity> hammer;
    eng::Ref<Entity> lever;

    static void Register(eng::Registry& r);

    void Init() override;

    /// The hand taps the hammer on the floor.
    void PickupHammer_Enter() {}
    /// The hand taps the closed trapdoor.
    void OpenHole_Enter() {}
    /// The hand taps the open trapdoor.
    void GoDown_Enter() {}
    /// The hand taps the hammer's cell.
    void SelectHammer_Enter() {}
    /// The hand taps the barrel.
    void BreakBarrel_Enter() {}
    /// The hand taps the lever among the staves.
    void PickupLever_Enter() {}
    /// The hand taps the lever's cell.
    void SelectLever_Enter() {}
    /// The hand taps the lever holder.
    void TapLever_Enter() {}
    /// The hand taps the ladder.
    void GoUp_Enter() {}
    /// The hand points at the open exit.
    void TapElevator_Enter() {}

private:
    /// Follows the selection of `item` with `flag`.
    void Follow(Entity* item, const char* flag);
};

} // namespace vr
