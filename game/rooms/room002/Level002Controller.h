#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class AudioManager;

/// Room 2's controller on the room root: the sound of the lock coming off.
class Level002Controller : public eng::Component {
public:
    std::shared_ptr<eng::AudioClip> onLockOpen;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    /// Plays the lock-open sound (called by the lock-removal animation).
    void PlayLockOpenSound();
};

} // namespace vr
