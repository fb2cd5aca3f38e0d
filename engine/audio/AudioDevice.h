#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace eng {

class Clock;

/// The two groups of sounds that are mixed and muted separately.
enum class AudioBus { Effects, Music };

/// A playing sound on the device; 0 is no voice.
using VoiceId = uint32_t;

/// How one voice plays: its own volume (0..1), looping, pitch and bus.
struct VoiceSettings {
    float volume = 1;
    bool loop = false;
    float pitch = 1; // kept for the game; the devices play at normal speed
    AudioBus bus = AudioBus::Effects;
};

/// Plays clips as voices and knows which are still sounding; mixes listener, bus and voice volumes.
///
/// Voice time runs on the clock's unscaled time, so slowing the game does not slow its sounds. A paused voice
/// keeps its place and is not playing until resumed. A voice that has ended is forgotten; asking about it
/// answers "not playing".
class AudioDevice {
public:
    explicit AudioDevice(const Clock& clock);
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// "null" or "mixer".
    virtual const char* Name() const = 0;

    /// Starts a clip from its beginning; 0 when it could not start (no clip, no free channel, undecodable).
    VoiceId Play(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    /// Changes the voice's own volume at once.
    void SetVolume(VoiceId voice, float volume);
    /// Sounding now: started, not paused, not stopped and (unless looping) not past its end.
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    /// Seconds into the clip (0 once the voice has ended).
    double Time(VoiceId voice) const;
    /// The volume the voice is heard at: its own × its bus × the listener, 0 when anything above it is muted.
    float EffectiveVolume(VoiceId voice) const;
    /// How many voices are sounding.
    int PlayingCount() const;
    void StopAll();

    void SetListenerVolume(float volume);
    float ListenerVolume() const { return _listenerVolume; }
    /// Silences everything without forgetting the volumes.
    void SetMasterMute(bool mute);
    bool MasterMute() const { return _masterMute; }
    void SetBusVolume(AudioBus bus, float volume);
    float BusVolume(AudioBus bus) const { return _buses[int(bus)].volume; }
    void SetBusMute(AudioBus bus, bool mute);
    bool BusMuted(AudioBus bus) const { return _buses[int(bus)].mute; }

    /// Forgets voices that have ended (once a frame), and takes a device that has finished opening.
    void Update();
    /// Gives up opening a device that is still opening, once its current step is done (before SDL stops).
    virtual void StopOpening() {}

protected:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;
        double startedAt = 0;
        double pausedAt = -1; // < 0: not paused
        double pausedFor = 0;
        int channel = -1; // the mixer's channel
    };

    double Now() const;
    /// Seconds the voice has been sounding, pauses left out.
    double Elapsed(const Voice& v) const;

    /// A voice that no device plays ends once its clip's length has passed on the clock.
    bool EndedOnClock(const Voice& v) const;
    /// Starts again on the device every voice still sounding (for a device that opened after they started).
    void StartSoundingVoices();
    /// Checks on a device that is opening; once a frame, before ended voices are forgotten.
    virtual void Poll() {}

    virtual bool StartVoice(Voice& v, float effectiveVolume) = 0;
    virtual void StopVoice(Voice& v) = 0;
    virtual void PauseVoice(Voice& v) = 0;
    virtual void ResumeVoice(Voice& v) = 0;
    virtual void ApplyVolume(Voice& v, float effectiveVolume) = 0;
    /// True once the voice has finished on its own.
    virtual bool VoiceEnded(const Voice& v) const = 0;

private:
    struct Bus {
        float volume = 1;
        bool mute = false;
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    float Effective(const Voice& v) const;
    void ApplyAllVolumes();

    const Clock& _clock;
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _nextId = 1;
    float _listenerVolume = 1;
    bool _masterMute = false;
    Bus _buses[2];
};

} // namespace eng
