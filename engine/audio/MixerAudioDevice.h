#pragma once
#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

/// Plays through SDL_mixer: effects on the shared channels, music on channels of its own.
class MixerAudioDevice : public AudioDevice {
public:
    /// Effect channels (at least this many sounds at once) and music channels (two, to switch pieces
    /// cleanly).
    static constexpr int kEffectChannels = 30;
    static constexpr int kMusicChannels = 2;

    /// Opens the sound device; null with `error` set when there is none.
    static std::unique_ptr<MixerAudioDevice> Open(const Clock& clock, std::string& error);
    ~MixerAudioDevice() override;
    const char* Name() const override { return "mixer"; }

protected:
    bool StartVoice(Voice& v, float effectiveVolume) override;
    void StopVoice(Voice& v) override;
    void PauseVoice(Voice& v) override;
    void ResumeVoice(Voice& v) override;
    void ApplyVolume(Voice& v, float effectiveVolume) override;
    bool VoiceEnded(const Voice& v) const override;

private:
    explicit MixerAudioDevice(const Clock& clock) : AudioDevice(clock) {}
    int FreeChannel(AudioBus bus) const;
    std::vector<VoiceId> _owner; // the voice each channel plays last
};

} // namespace eng
