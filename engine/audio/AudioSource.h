#pragma once
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace eng {

class Registry;

/// Plays a clip on the engine's audio device: volume, mute, loop, play on awake; music or effects.
///
/// `IsPlaying()` is true while the clip or any one-shot of this source is sounding. Volume and mute take
/// effect at once on everything the source plays; loop, pitch and the music flag apply from the next Play.
/// The source falls silent when it is disabled or destroyed.
class AudioSource : public Component {
public:
    static void Register(Registry& r);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Sets the clip; a different clip stops what the source is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    /// 0..1; applies at once.
    void SetVolume(float volume);
    bool Muted() const { return _mute; }
    void SetMute(bool mute);
    bool Looping() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlaysOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    /// A music source plays on the music bus, muted and mixed apart from the effects.
    bool IsMusic() const { return _music; }
    void SetMusic(bool music) { _music = music; }

    /// Plays the clip from its beginning (restarting it if it was playing or paused).
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Pauses the clip where it is.
    void Pause();
    /// Goes on from where the clip was paused.
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Plays `clip` once beside the source's own clip, at the source's volume × `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// Seconds into the clip.
    double Time() const;
    /// The volume the clip is heard at, after mute, bus and listener.
    float EffectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    VoiceSettings Settings(float scale) const;
    void ApplyVolumes();
    void Forget();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    bool _mute = false;
    bool _loop = false;
    bool _playOnAwake = true;
    float _pitch = 1;
    bool _music = false;
    VoiceId _voice = 0;
    std::vector<OneShot> _oneShots;
};

} // namespace eng
