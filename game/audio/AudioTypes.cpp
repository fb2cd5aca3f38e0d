/*
 * Registers the audio components with the registry.
 */
#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/audio/AnimationPlaySound.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioManagerPlaySoundFeedbacks.h"

namespace vr {

void RegisterGameAudioTypes(eng::Registry& registry) {
    AudioManager::Register(registry);
    AnimationPlaySound::Register(registry);
    // Takes no registry because an effect step is registered by kind name with EffectStepKinds.
    AudioManagerPlaySoundFeedbacks::Register();
}

} // namespace vr
