#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 28's alarm lamp over the exit; its animation sounds the siren.
class Level028Alarm : public eng::Component {
public:
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> alarmSound;

    static void Register(eng::Registry& r);

    void Start() override;
    /// Called by the lamp's animation: sounds the siren.
    void OnPlaySound();
};

} // namespace vr
