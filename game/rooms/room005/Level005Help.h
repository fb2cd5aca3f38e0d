#pragma once
#include "game/help/HelpBehaviour.h"

namespace vr {

class Entity;
class SubmarineCover;
class SubmarineHole;

/// The steps of room 5's guide, in order.
enum class Level005HelpStates {
    PickupSpray,
    OpenTheHole,
    GoUnderwater,
    PickupSponge,
    SelectSpray,
    SelectSponge,
    SelectSpongeWithSpray,
    GoInside,
    CleanTheDoor,
    TapElevator
};

/// Room 5's guide: the spray, the mat off the hatch, the dive, the sponge, the two combined in the bar, the
/// way back in, the lock, the exit.
///
/// The flag "Inside" follows the two hatches; "SpraySelected" and "SpongeWithSpraySelected" the selection in
/// the bar; "HatchOpened" whether the mat has been slid off the hatch.
class Level005Help : public HelpBehaviourOf<Level005HelpStates> {
public:
    using States = Level005HelpStates;

    /// The hatch in the cabin's deck, which dives.
    eng::Ref<SubmarineHole> holeController;
    /// The airlock under the hull, which climbs back in.
    eng::Ref<SubmarineHole> underwaterHoleController;
    /// The mat over the deck hatch.
    eng::Ref<SubmarineCover> cover;
    eng::Ref<Entity> spray;
    eng::Ref<Entity> sponge;
    eng::Ref<Entity> spongeWithSpray;

    static void Register(eng::Registry& r);

    void Init() override;
    /// Called by the room's data when the mat is let go: notes whether the deck hatch is in the open.
    void UpdateHatch();

    /// The hand taps the spray on the shelf.
    void PickupSpray_Enter() {}
    /// The hand slides the mat off the hatch.
    void OpenTheHole_Enter() {}
    /// The hand taps the hatch.
    void GoUnderwater_Enter() {}
    /// The hand taps the sponge on the seabed.
    void PickupSponge_Enter() {}
    /// The hand taps the spray's cell.
    void SelectSpray_Enter() {}
    /// The hand taps the sponge's cell.
    void SelectSponge_Enter() {}
    /// The hand taps the cell of the sponge with spray.
    void SelectSpongeWithSpray_Enter() {}
    /// The hand taps the airlock.
    void GoInside_Enter() {}
    /// The hand taps the lock.
    void CleanTheDoor_Enter() {}
    /// The hand points at the open exit.
    void TapElevator_Enter() {}
};

} // namespace vr
