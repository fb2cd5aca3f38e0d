#pragma once
#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace eng {

struct MixerLibrary;

/// Plays through SDL_mixer: effects on the shared channels, music on channels of its own.
///
/// The device may open on a thread of its own (opening can block for a tenth of a second, longer without a
/// sound card). Until it is open, sounds are kept on the clock as the null device keeps them; once it opens,
/// those still sounding start playing on it.
class MixerAudioDevice : public AudioDevice {
public:
    /// Effect channels (at least this many sounds at once) and music channels (two, to switch pieces
    /// cleanly).
    static constexpr int kEffectChannels = 30;
    static constexpr int kMusicChannels = 2;

    /// Opens the sound device now; null with `error` set when there is none.
    static std::unique_ptr<MixerAudioDevice> Open(const Clock& clock, std::string& error);
    /// Returns at once; the sound device opens on another thread from the first Update on (after the first
    /// frame, whose libraries would otherwise load in turn with the sound library's). When it cannot be
    /// opened, `onFailure` is told why (on the thread that runs Update) and the device stays silent.
    static std::unique_ptr<MixerAudioDevice>
    OpenInBackground(const Clock& clock, std::function<void(const std::string&)> onFailure);
    ~MixerAudioDevice() override;
    const char* Name() const override { return "mixer"; }
    /// Waits for an opening that has begun.
    void WaitUntilOpen();
    void StopOpening() override;
    /// True once the sound device is open and playing.
    bool IsOpen() const { return _mix != nullptr; }

protected:
    void Poll() override;
    bool StartVoice(Voice& v, float effectiveVolume) override;
    void StopVoice(Voice& v) override;
    void PauseVoice(Voice& v) override;
    void ResumeVoice(Voice& v) override;
    void ApplyVolume(Voice& v, float effectiveVolume) override;
    bool VoiceEnded(const Voice& v) const override;

private:
    explicit MixerAudioDevice(const Clock& clock) : AudioDevice(clock) {}
    /// Loads the library and opens the device; the opened library, or null with `error` set.
    static const MixerLibrary* OpenDevice(int& channels, std::string& error,
                                          const std::atomic<bool>* cancelled = nullptr);
    /// Takes the opener's result: plays on the opened device, or says why there is none.
    void Finish();
    void Adopt(const MixerLibrary* mix, int channels);
    int FreeChannel(AudioBus bus) const;

    const MixerLibrary* _mix = nullptr; // set on the thread that runs Update, once the device is open
    std::vector<VoiceId> _owner;        // the voice each channel plays last
    bool _waiting = false;              // opens in the background at the first Update
    std::thread _opener;
    std::atomic<bool> _opened{false};    // the opener has finished, well or not
    std::atomic<bool> _cancelled{false}; // the opener stops at its next step
    const MixerLibrary* _openedMix = nullptr;
    int _openedChannels = 0;
    std::string _openError;
    std::function<void(const std::string&)> _onFailure;
};

} // namespace eng
