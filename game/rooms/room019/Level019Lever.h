#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level019Controller;

/// One pillar's lever: on, the pillar's roller runs up and down; off, it stops and the room checks whether
/// it stopped beside its holder.
class Level019Lever : public eng::Component, public eng::IPointerClickHandler {
public:
    std::shared_ptr<eng::Picture> offDrawable;
    std::shared_ptr<eng::Picture> onDrawable;
    bool on = false;
    eng::Ref<Level019Controller> controller;
    std::shared_ptr<eng::AudioClip> leverSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: flips the lever; turned off, the room checks the stopped roller.
    void Toggle();
    /// Throws the lever off (with its click and picture) without checking the roller.
    void TurnOff();

private:
    void Flip();
};

} // namespace vr
