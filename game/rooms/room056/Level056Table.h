#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level056Microscope;

/// Room 56's lab table with its microscope: the empty bottle goes into the stand under the microscope, then a
/// tap looks into the microscope; the solved slide fills the bottle.
class Level056Table : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::GameObject> emptyBottle;
    eng::Ref<eng::GameObject> fullBottle;
    eng::Ref<Level056Microscope> microscope;
    std::shared_ptr<eng::AudioClip> placeSound;
    std::shared_ptr<eng::AudioClip> chemicalSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// The mixture is made: the bottle in the stand is full and the table takes no more taps.
    void PerformChemical();
};

} // namespace vr
