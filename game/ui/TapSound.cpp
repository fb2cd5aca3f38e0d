/*
 * Forwards both calls to the current AudioManager, looked up afresh each time, so callers need no
 * check of their own.
 */
#include "game/ui/TapSound.h"

#include "game/audio/AudioManager.h"

namespace vr {

void PlayTapSound() {
    if (auto* audio = AudioManager::Instance()) audio->PlayTapSound();
}

void PlayBackgroundMusic(const std::shared_ptr<eng::AudioClip>& clip) {
    if (auto* audio = AudioManager::Instance()) audio->PlayBackgroundMusic(clip);
}

} // namespace vr
