#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 15's gap in the cable to the exit button: the loose piece of wire, used on it, bridges the gap.
class Level015Wire : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The loose piece of wire.
    eng::Ref<Entity> requiredEntity;
    /// Plays the wire going into the gap ("Place").
    eng::Ref<eng::Animator> wireAnimator;
    eng::Ref<GameManager> gameManager;
    /// Set once the wire is in place; until then the joins cannot be taped.
    bool placed = false;
    std::shared_ptr<eng::AudioClip> placeSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: with the wire selected, puts it into the gap (once); anything else does nothing.
    void PlaceWire();
};

} // namespace vr
