/*
 * Keeps the table of voices and the volume state common to the audio devices, and leaves the sound
 * itself to the virtual calls of a subclass. Play enters a voice under a fresh id; later calls
 * look it up, and a voice that has ended counts as absent even while it is still in the table. A
 * change to the listener, a bus or a mute pushes new effective volumes to the voices still
 * sounding. Update polls the subclass first and then drops ended voices.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// NaN and infinities become 0, so an infinite volume is silent, not full; std::clamp alone would
// let NaN through.
float Clamp01(float v) {
    return std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 1.f);
}
} // namespace

AudioDevice::AudioDevice(const Clock& clock) : _clock(clock) {}

AudioDevice::~AudioDevice() = default;

double AudioDevice::Now() const {
    return _clock.RealTimeSinceStartup();
}

// A paused voice is measured up to pausedAt, which freezes its time. Started at 10, paused at 14
// and resumed at 20, it has pausedFor 6, so at 25 it has sounded for 25 - 10 - 6 = 9 seconds.
double AudioDevice::Elapsed(const Voice& v) const {
    double end = v.pausedAt >= 0 ? v.pausedAt : Now();
    return std::max(0.0, end - v.startedAt - v.pausedFor);
}

const AudioDevice::Voice* AudioDevice::Find(VoiceId voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end() || VoiceEnded(it->second)) return nullptr;
    return &it->second;
}

AudioDevice::Voice* AudioDevice::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const AudioDevice*>(this)->Find(voice));
}

float AudioDevice::Effective(const Voice& v) const {
    const Bus& bus = _buses[int(v.settings.bus)];
    if (_masterMute || bus.mute) return 0;
    return v.settings.volume * bus.volume * _listenerVolume;
}

VoiceId AudioDevice::Play(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    Voice v;
    v.id = _nextId++;
    // Id 0 means no voice, so the counter skips it when it wraps round.
    if (_nextId == 0) _nextId = 1;
    v.clip = std::move(clip);
    v.settings = settings;
    v.settings.volume = Clamp01(settings.volume);
    v.startedAt = Now();
    if (!StartVoice(v, Effective(v))) return 0;
    VoiceId id = v.id;
    _voices.emplace(id, std::move(v));
    return id;
}

void AudioDevice::Stop(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    // An ended voice may have lost its mixer channel to a newer one, and halting that channel
    // would cut the wrong sound.
    if (!VoiceEnded(it->second)) StopVoice(it->second);
    _voices.erase(it);
}

void AudioDevice::Pause(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || v->pausedAt >= 0) return;
    v->pausedAt = Now();
    PauseVoice(*v);
}

void AudioDevice::Resume(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || v->pausedAt < 0) return;
    // The pause must be added before pausedAt is cleared, since its start is known only from
    // there.
    v->pausedFor += Now() - v->pausedAt;
    v->pausedAt = -1;
    ResumeVoice(*v);
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    Voice* v = Find(voice);
    if (!v) return;
    v->settings.volume = Clamp01(volume);
    ApplyVolume(*v, Effective(*v));
}

bool AudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->pausedAt < 0;
}

bool AudioDevice::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->pausedAt >= 0;
}

double AudioDevice::Time(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0;
    double t = Elapsed(*v), length = v->clip->Length();
    if (length <= 0) return 0;
    // A looping 3 second clip that has sounded for 7 seconds is at 1; without the loop it stays at
    // 3.
    return v->settings.loop ? std::fmod(t, length) : std::min(t, length);
}

float AudioDevice::EffectiveVolume(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? Effective(*v) : 0.f;
}

int AudioDevice::PlayingCount() const {
    int n = 0;
    for (auto& [id, v] : _voices)
        if (v.pausedAt < 0 && !VoiceEnded(v)) ++n;
    return n;
}

void AudioDevice::StopAll() {
    for (auto& [id, v] : _voices)
        if (!VoiceEnded(v)) StopVoice(v);
    _voices.clear();
}

void AudioDevice::SetListenerVolume(float volume) {
    _listenerVolume = Clamp01(volume);
    ApplyAllVolumes();
}

void AudioDevice::SetMasterMute(bool mute) {
    _masterMute = mute;
    ApplyAllVolumes();
}

void AudioDevice::SetBusVolume(AudioBus bus, float volume) {
    _buses[int(bus)].volume = Clamp01(volume);
    ApplyAllVolumes();
}

void AudioDevice::SetBusMute(AudioBus bus, bool mute) {
    _buses[int(bus)].mute = mute;
    ApplyAllVolumes();
}

void AudioDevice::ApplyAllVolumes() {
    for (auto& [id, v] : _voices)
        if (!VoiceEnded(v)) ApplyVolume(v, Effective(v));
}

bool AudioDevice::EndedOnClock(const Voice& v) const {
    // The manual clock sums 1/60 s steps, so a clip of whole frames may end a hair short of its length.
    const double slack = 1e-6;
    return !v.settings.loop && Elapsed(v) + slack >= v.clip->Length();
}

void AudioDevice::StartSoundingVoices() {
    for (auto& [id, v] : _voices) {
        // A voice the device cannot start stays in the table.
        if (VoiceEnded(v) || !StartVoice(v, Effective(v))) continue;
        // A paused voice is started and paused at once, so that a later Resume has something on
        // the device to resume.
        if (v.pausedAt >= 0) PauseVoice(v);
    }
}

void AudioDevice::Update() {
    Poll();
    std::erase_if(_voices, [this](const auto& kv) { return VoiceEnded(kv.second); });
}

} // namespace eng
