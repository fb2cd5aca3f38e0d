#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Registry;
}

namespace vr {

/// Hands one of three clips to the sound player; animation events of a room's clips call it by name.
class AnimationPlaySound : public eng::Component {
public:
    static void Register(eng::Registry& r);

    /// Plays `sound00`.
    void PlaySound00();
    /// Plays `sound01`.
    void PlaySound01();
    /// Plays `sound02`.
    void PlaySound02();

    std::shared_ptr<eng::AudioClip> sound00;
    std::shared_ptr<eng::AudioClip> sound01;
    std::shared_ptr<eng::AudioClip> sound02;
};

} // namespace vr
