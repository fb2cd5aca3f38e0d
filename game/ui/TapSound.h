#pragma once
#include <memory>

namespace eng {
class AudioClip;
}

namespace vr {

/// Plays the button tap sound through the scene's sound player (nothing when there is none).
void PlayTapSound();
/// Plays `clip` as background music through the scene's sound player (nothing when there is none).
void PlayBackgroundMusic(const std::shared_ptr<eng::AudioClip>& clip);

} // namespace vr
