#pragma once
#include "game/help/HelpBehaviour.h"

namespace vr {

class Entity;

/// The steps of room 2's guide, in order.
enum class Level002HelpStates { DragCarpet, PickupTheKey, SelectTheKey, UseTheKey, TapOnElevator };

/// Room 2's guide: the hand drags the carpet aside, taps the key, its cell and the padlock, then the exit.
///
/// Whether the key is selected in the bar is known only here: the flag "KeySelected" follows it.
class Level002Help : public HelpBehaviourOf<Level002HelpStates> {
public:
    using States = Level002HelpStates;

    /// The key, whose selection the guide follows.
    eng::Ref<Entity> key;

    static void Register(eng::Registry& r);

    void Init() override;

    /// The hand drags the carpet to the left.
    void DragCarpet_Enter() {}
    /// The hand taps the uncovered key.
    void PickupTheKey_Enter() {}
    /// The hand taps the key's cell.
    void SelectTheKey_Enter() {}
    /// The hand taps the padlock.
    void UseTheKey_Enter() {}
    /// The hand points at the open exit.
    void TapOnElevator_Enter() {}
};

} // namespace vr
