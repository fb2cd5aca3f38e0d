#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>

namespace vr {

class Level015Wire;

/// One bare join of room 15's cable: once the wire is in place, the tape wraps it. The tape stays in the bar.
class Level015TapOnWire : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The roll of tape.
    eng::Ref<Entity> requiredEntity;
    /// Plays the taping: the trigger "Place" followed by `position`.
    eng::Ref<eng::Animator> tapeAnimator;
    /// The join's name ("Left", "Right").
    std::string position;
    eng::Ref<GameManager> gameManager;
    eng::Ref<Level015Wire> wireController;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> fixSound;
    eng::Ref<LevelController> controller;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: with the wire in place and the tape selected, tapes this join (once) and keeps the room
    /// locked until the taping animation unlocks it.
    void Fix();
};

} // namespace vr
