#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/effects/EffectStep.h"

#include <memory>
#include <string>

namespace vr {

/// An effect step ("AudioManagerPlaySoundFeedbacks") that plays its "_sound" through the sound player, so
/// the sound switch and the pool apply to it.
class AudioManagerPlaySoundFeedbacks final : public eng::InstantStep {
public:
    static constexpr const char* KIND = "AudioManagerPlaySoundFeedbacks";
    /// Makes the kind known to every effect sequence read after this.
    static void Register();

    bool ReadKey(const std::string& key, const nlohmann::json& value, eng::StepContext& in) override;
    void Finish(eng::StepContext& in) override;
    /// Plays the clip; the play's position and intensity do not matter to a sound.
    void Run(const eng::EffectPlay& play) override;

    const std::shared_ptr<eng::AudioClip>& Sound() const { return _sound; }

private:
    std::shared_ptr<eng::AudioClip> _sound;
    bool _given = false;
};

} // namespace vr
