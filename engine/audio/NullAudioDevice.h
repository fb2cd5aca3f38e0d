#pragma once
#include "engine/audio/AudioDevice.h"

namespace eng {

/// Plays nothing, but keeps every voice's time on the clock: a voice ends once its clip's length has passed.
class NullAudioDevice : public AudioDevice {
public:
    using AudioDevice::AudioDevice;
    const char* Name() const override { return "null"; }

protected:
    bool StartVoice(Voice&, float) override { return true; }
    void StopVoice(Voice&) override {}
    void PauseVoice(Voice&) override {}
    void ResumeVoice(Voice&) override {}
    void ApplyVolume(Voice&, float) override {}
    bool VoiceEnded(const Voice& v) const override;
};

} // namespace eng
