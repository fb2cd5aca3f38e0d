/*
 * Reads an effect step's sound from JSON and plays it through the audio manager when the step
 * runs.
 */
#include "game/audio/AudioManagerPlaySoundFeedbacks.h"

#include "engine/data/Registry.h"
#include "engine/effects/EffectStepKinds.h"
#include "engine/effects/StepContext.h"
#include "game/audio/AudioManager.h"

#include <fmt/format.h>

namespace vr {

// The factory makes a new step on each call, so `_sound` and `_given` belong to a single step.
void AudioManagerPlaySoundFeedbacks::Register() {
    eng::EffectStepKinds::Add(KIND, [] { return std::make_shared<AudioManagerPlaySoundFeedbacks>(); });
}

bool AudioManagerPlaySoundFeedbacks::ReadKey(const std::string& key, const nlohmann::json& value,
                                             eng::StepContext& in) {
    if (key != "_sound") return false;
    // Set before the type test, so a value of the wrong type reports one error here and not a
    // second one from Finish.
    _given = true;
    if (!value.is_string())
        in.KeyError(key, std::string("expected a sound path, got ") + eng::detail::JsonTypeName(value));
    else
        _sound = std::static_pointer_cast<eng::AudioClip>(
            in.LoadAsset(typeid(eng::AudioClip), value.get<std::string>()));
    return true;
}

void AudioManagerPlaySoundFeedbacks::Finish(eng::StepContext& in) {
    if (!_given) in.Error(fmt::format("a {} step needs \"_sound\"", KIND));
}

void AudioManagerPlaySoundFeedbacks::Run(const eng::EffectPlay&) {
    // Without a living manager the step does nothing.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(_sound);
}

} // namespace vr
