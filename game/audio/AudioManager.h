#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <memory>
#include <vector>

namespace eng {
class Registry;
}

namespace vr {

/// The one scene-wide sound player: a fixed pool of effect sources, delayed sounds and the background music.
class AudioManager : public eng::Component {
public:
    static constexpr int SOURCE_COUNT = 15;

    /// A delayed sound not yet handed to the pool.
    class Sound {
    public:
        bool complete = false;
        float playTime = 0; // seconds of real time since start
        std::shared_ptr<eng::AudioClip> clip;
    };

    static void Register(eng::Registry& r);
    /// The first manager created; empty once it is destroyed.
    static AudioManager* Instance();

    /// Plays the clip on the first free source of the pool; dropped when sound is off or all 15 are busy.
    void PlaySound(std::shared_ptr<eng::AudioClip> clip);
    /// Queues the clip to start `delay` seconds of real time from now (only when sound is on now).
    void PlaySound(std::shared_ptr<eng::AudioClip> clip, float delay);
    /// The pool scan of PlaySound without the sound-on test.
    void PlaySoundUsingSources(std::shared_ptr<eng::AudioClip> clip);
    /// Plays the tap sound of buttons and popups.
    void PlayTapSound();
    /// Plays the achievement sound on a temporary source outside the pool.
    void PlayAchievementSound();
    /// Starts the clip on the music source unless that source already holds this very clip.
    void PlayBackgroundMusic(std::shared_ptr<eng::AudioClip> clip);
    /// Silences the music source (volume 0).
    void MuteMusic();
    /// Restores the music source's volume to 1.
    void UnmuteMusic();
    /// Switches every sound effect on or off.
    void SetSoundEnabled(bool enabled) { soundOn = enabled; }
    bool GetSoundEnabled() const { return soundOn; }

    /// The source background music plays on (the editor's, else the game manager's).
    eng::AudioSource* MusicAudioSource() const { return _musicAudioSource.Get(); }
    void SetMusicAudioSource(eng::AudioSource* source) { _musicAudioSource = source; }
    /// The effect pool in scan order (empty handles on a manager that is not the instance).
    const std::array<eng::Ref<eng::AudioSource>, SOURCE_COUNT>& Sources() const { return _sources; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::vector<Sound> sounds;
    bool soundOn = true;
    std::shared_ptr<eng::AudioClip> tapSound;
    std::shared_ptr<eng::AudioClip> achievementSound;

private:
    void ReleaseFinishedOneShots();

    static eng::Ref<AudioManager> _instance;
    eng::Ref<eng::AudioSource> _musicAudioSource;
    std::array<eng::Ref<eng::AudioSource>, SOURCE_COUNT> _sources;
    std::vector<eng::Ref<eng::GameObject>> _oneShots;
    bool _isInstance = false;
    bool _hooked = false;
    int _adShownToken = 0;
    int _adHiddenToken = 0;
};

} // namespace vr
