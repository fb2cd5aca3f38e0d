/*
 * Offers three sound slots, each with a method that plays it, to the registry. All three go
 * through one helper that hands the clip to the audio manager.
 */
#include "game/audio/AnimationPlaySound.h"

#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"

namespace vr {

namespace {
void Play(const std::shared_ptr<eng::AudioClip>& clip) {
    // With no audio manager present the call does nothing, so the methods can be called without
    // one. The clip is passed on unchecked, even when its slot is empty.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(clip);
}
} // namespace

void AnimationPlaySound::Register(eng::Registry& r) {
    r.Add<AnimationPlaySound>("AnimationPlaySound")
        .Field("sound00", &AnimationPlaySound::sound00)
        .Field("sound01", &AnimationPlaySound::sound01)
        .Field("sound02", &AnimationPlaySound::sound02)
        .Method("PlaySound00", &AnimationPlaySound::PlaySound00)
        .Method("PlaySound01", &AnimationPlaySound::PlaySound01)
        .Method("PlaySound02", &AnimationPlaySound::PlaySound02);
}

void AnimationPlaySound::PlaySound00() {
    Play(sound00);
}

void AnimationPlaySound::PlaySound01() {
    Play(sound01);
}

void AnimationPlaySound::PlaySound02() {
    Play(sound02);
}

} // namespace vr
