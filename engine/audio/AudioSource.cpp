/*
 * Turns a component's settings into voices on the engine's audio device. The source holds only
 * voice ids: one for its own clip and a list for one-shots, each stored with its scale so that a
 * later change of volume or mute can be worked out again. Ids of ended voices may linger here,
 * because the device ignores an id it no longer knows. Without an engine, the playback calls do
 * nothing and the queries answer false or 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"

#include <algorithm>

namespace eng {

namespace {
AudioDevice* Device() {
    return Engine::Exists() ? &Engine::Get().Audio() : nullptr;
}
} // namespace

void AudioSource::Register(Registry& r) {
    r.Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("mute", &AudioSource::_mute)
        .Field("loop", &AudioSource::_loop)
        .Field("playOnAwake", &AudioSource::_playOnAwake)
        .Field("pitch", &AudioSource::_pitch)
        .Field("music", &AudioSource::_music)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

AudioSource::~AudioSource() {
    // The voices live in the device and would sound on after the source is gone.
    Forget();
}

VoiceSettings AudioSource::Settings(float scale) const {
    VoiceSettings s;
    // Mute sets the volume to 0 and leaves the voice running, so unmuting is heard further into
    // the clip. The product is clamped: volume 0.8 at scale 2 gives 1, not 1.6.
    s.volume = _mute ? 0.f : std::clamp(_volume * scale, 0.f, 1.f);
    s.loop = _loop;
    s.pitch = _pitch;
    s.bus = _music ? AudioBus::Music : AudioBus::Effects;
    return s;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    // Only the clip's own voice is stopped; one-shots play on.
    if (AudioDevice* d = Device()) d->Stop(_voice);
    _voice = 0;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyVolumes();
}

void AudioSource::ApplyVolumes() {
    AudioDevice* d = Device();
    if (!d) return;
    d->SetVolume(_voice, Settings(1).volume);
    for (auto& s : _oneShots)
        d->SetVolume(s.voice, Settings(s.scale).volume);
}

void AudioSource::Play() {
    AudioDevice* d = Device();
    if (!d || !IsActiveAndEnabled()) return;
    // Stopping first gives back the old voice's channel before the new one looks for a free one.
    d->Stop(_voice);
    _voice = _clip ? d->Play(_clip, Settings(1)) : 0;
}

void AudioSource::Stop() {
    AudioDevice* d = Device();
    if (!d) return;
    d->Stop(_voice);
    _voice = 0;
    for (auto& s : _oneShots)
        d->Stop(s.voice);
    _oneShots.clear();
}

void AudioSource::Pause() {
    // One-shots are not paused.
    if (AudioDevice* d = Device()) d->Pause(_voice);
}

void AudioSource::UnPause() {
    if (AudioDevice* d = Device()) d->Resume(_voice);
}

bool AudioSource::IsPlaying() const {
    AudioDevice* d = Device();
    if (!d) return false;
    return d->IsPlaying(_voice) || std::any_of(_oneShots.begin(), _oneShots.end(),
                                               [d](const OneShot& s) { return d->IsPlaying(s.voice); });
}

bool AudioSource::IsPaused() const {
    AudioDevice* d = Device();
    return d && d->IsPaused(_voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    AudioDevice* d = Device();
    if (!d || !clip || !IsActiveAndEnabled()) return;
    // Finished one-shots are cleared out here, which keeps the list from growing with each call.
    std::erase_if(_oneShots,
                  [d](const OneShot& s) { return !d->IsPlaying(s.voice) && !d->IsPaused(s.voice); });
    VoiceSettings settings = Settings(volumeScale);
    // A looping one-shot would not end by itself, so the source's loop flag is overridden.
    settings.loop = false;
    if (VoiceId v = d->Play(std::move(clip), settings)) _oneShots.push_back({v, volumeScale});
}

double AudioSource::Time() const {
    AudioDevice* d = Device();
    return d ? d->Time(_voice) : 0;
}

float AudioSource::EffectiveVolume() const {
    AudioDevice* d = Device();
    return d ? d->EffectiveVolume(_voice) : 0.f;
}

void AudioSource::OnEnable() {
    // This runs at each enabling, so the clip starts afresh every time. Play does nothing unless
    // IsActiveAndEnabled() is already true.
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Forget() {
    if (Device()) Stop();
}

} // namespace eng
