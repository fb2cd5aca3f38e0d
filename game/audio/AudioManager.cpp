/*
 * Plays the game's sound effects and background music for one shared manager. Immediate effects go
 * straight to a pool of child sources built in Awake, while delayed ones wait in `sounds` until
 * Update finds them due and hands them to the same pool. Achievement sounds get temporary objects,
 * which Update destroys once they have finished. The music source is separate: the sound switch
 * does not touch it, and the fullscreen ad notifications hooked in Start mute and unmute it by
 * volume.
 */
#include "game/audio/AudioManager.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/shell/GameManager.h"

#include <string>

namespace vr {

namespace {
// Queueing and Update both read this clock, so a stored play time compares directly with the
// current time.
float RealTime() {
    return float(eng::Engine::Get().GetClock().RealTimeSinceStartup());
}
} // namespace

eng::Ref<AudioManager> AudioManager::_instance;

void AudioManager::Register(eng::Registry& r) {
    r.Add<AudioManager>("AudioManager")
        .Field("_musicAudioSource", &AudioManager::_musicAudioSource)
        .Field("soundOn", &AudioManager::soundOn)
        .Field("tapSound", &AudioManager::tapSound)
        .Field("achievementSound", &AudioManager::achievementSound)
        .Method("PlayTapSound", &AudioManager::PlayTapSound)
        .Method("PlayAchievementSound", &AudioManager::PlayAchievementSound)
        .Method("MuteMusic", &AudioManager::MuteMusic)
        .Method("UnmuteMusic", &AudioManager::UnmuteMusic)
        .Method("SetSoundEnabled", &AudioManager::SetSoundEnabled);
}

AudioManager* AudioManager::Instance() {
    return _instance.Get();
}

void AudioManager::Awake() {
    // A later manager stops here while the first lives: it gets no pool, and Start skips its ad
    // hooks because _isInstance stays false.
    if (_instance) return;
    _instance = this;
    _isInstance = true;
    eng::Scene& scene = GetScene();
    for (int i = 0; i < SOURCE_COUNT; ++i) {
        eng::GameObject* child = scene.CreateObject("Source" + std::to_string(i), &GetTransform());
        auto* source = child->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false);
        _sources[i] = source;
    }
}

void AudioManager::Start() {
    // Delayed sounds queued before Start are dropped here.
    sounds.clear();
    if (!_isInstance) return;
    // A source set by the scene or by SetMusicAudioSource wins; the game manager's is the
    // fallback.
    if (!_musicAudioSource)
        if (GameManager* game = GameManager::Instance()) _musicAudioSource = game->musicAudioSource;
    // Guards against a second subscription, since one pair of tokens can remove just one pair of
    // handlers.
    if (!_hooked) {
        _hooked = true;
        _adShownToken = GameManager::OnFullscreenAdShown.Add([this] { MuteMusic(); });
        _adHiddenToken = GameManager::OnFullscreenAdHidden.Add([this] { UnmuteMusic(); });
    }
}

void AudioManager::OnDestroy() {
    if (_hooked) {
        // The notifications outlive the scene: a destroyed manager must not be called from them.
        GameManager::OnFullscreenAdShown.Remove(_adShownToken);
        GameManager::OnFullscreenAdHidden.Remove(_adHiddenToken);
        _hooked = false;
    }
    // A surplus manager being destroyed must leave the slot of the living instance alone.
    if (_instance == this) _instance.Reset();
}

void AudioManager::PlaySound(std::shared_ptr<eng::AudioClip> clip) {
    if (!soundOn) return;
    PlaySoundUsingSources(std::move(clip));
}

// The sound switch is tested at queueing; Update does not test it again. With the clock at 10 and
// a delay of 0.5, the play time is 10.5.
void AudioManager::PlaySound(std::shared_ptr<eng::AudioClip> clip, float delay) {
    if (!soundOn) return;
    Sound s;
    s.playTime = RealTime() + delay;
    s.clip = std::move(clip);
    sounds.push_back(std::move(s));
}

// With sources 0 and 1 playing, the clip goes to source 2. Moving the clip inside the loop is fine
// because the function returns right after using it.
void AudioManager::PlaySoundUsingSources(std::shared_ptr<eng::AudioClip> clip) {
    if (!clip) return;
    for (auto& ref : _sources) {
        eng::AudioSource* source = ref.Get();
        if (!source || source->IsPlaying()) continue;
        source->SetClip(std::move(clip));
        source->Play();
        return;
    }
}

void AudioManager::PlayTapSound() {
    PlaySound(tapSound);
}

// The temporary object goes into _oneShots, so a full pool cannot drop this sound and Update can
// find the object again to destroy it.
void AudioManager::PlayAchievementSound() {
    if (!soundOn || !achievementSound) return;
    eng::GameObject* go = GetScene().CreateObject("OneShotAudio");
    go->GetTransform().SetPosition({0, 0, 0});
    auto* source = go->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(achievementSound);
    source->Play();
    _oneShots.push_back(go);
}

void AudioManager::PlayBackgroundMusic(std::shared_ptr<eng::AudioClip> clip) {
    eng::AudioSource* music = _musicAudioSource.Get();
    if (!music || !clip) return;
    // Asking for the clip already set leaves the music running from where it is instead of
    // restarting it.
    if (music->Clip() == clip) return;
    music->SetClip(std::move(clip));
    music->Play();
}

void AudioManager::MuteMusic() {
    if (eng::AudioSource* music = _musicAudioSource.Get()) music->SetVolume(0);
}

void AudioManager::UnmuteMusic() {
    if (eng::AudioSource* music = _musicAudioSource.Get()) music->SetVolume(1);
}

void AudioManager::Update() {
    if (!_oneShots.empty()) ReleaseFinishedOneShots();
    if (sounds.empty()) return;
    const float now = RealTime();
    for (size_t i = 0; i < sounds.size(); ++i) {
        Sound& s = sounds[i];
        // The comparison is strict, so a sound queued with delay 0 starts once the clock has moved
        // past its queueing time.
        if (!s.complete && now > s.playTime) {
            s.complete = true;
            PlaySoundUsingSources(s.clip);
        }
        if (s.complete) {
            // The erase ends the pass, because `s` and the index no longer fit the vector. At most
            // one delayed sound starts per Update: of two due together, the one queued first plays
            // now and the other on the next Update.
            sounds.erase(sounds.begin() + std::ptrdiff_t(i));
            return;
        }
    }
}

// After an erase the next entry slides into index `i`, so `i` advances just past entries that are
// still playing. An entry whose object or source is already gone is dropped too.
void AudioManager::ReleaseFinishedOneShots() {
    for (size_t i = 0; i < _oneShots.size();) {
        eng::GameObject* go = _oneShots[i].Get();
        auto* source = go ? go->GetComponent<eng::AudioSource>() : nullptr;
        if (source && source->IsPlaying()) {
            ++i;
            continue;
        }
        if (go) go->Destroy();
        _oneShots.erase(_oneShots.begin() + std::ptrdiff_t(i));
    }
}

} // namespace vr
