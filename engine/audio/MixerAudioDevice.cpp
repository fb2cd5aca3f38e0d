#include "engine/audio/MixerAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <cmath>

namespace eng {

namespace {

int MixerVolume(float v) {
    return int(std::lround(v * MIX_MAX_VOLUME));
}

/// The clip decoded into the device's format, kept on the clip while it lives.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
    auto& data = clip.DeviceData();
    if (!data) {
        SDL_RWops* rw = SDL_RWFromConstMem(clip.Bytes().data(), int(clip.Bytes().size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) return nullptr;
        data = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    return static_cast<Mix_Chunk*>(data.get());
}

#if defined(__linux__) && !defined(__ANDROID__)
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints its own lines on stderr for every device it fails to open (a machine without a sound card,
/// a container); the game says once that it plays without sound instead. The library is the one SDL loads,
/// so its handler stays set for SDL's own use of it; it is never unloaded.
void QuietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
        set(&SilentAlsaError);
}
#else
void QuietAlsa() {}
#endif

} // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(const Clock& clock, std::string& error) {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int channels = Mix_AllocateChannels(kMusicChannels + kEffectChannels);
    Mix_ReserveChannels(kMusicChannels);
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(clock));
    device->_owner.assign(size_t(channels), 0);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    StopAll();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioDevice::FreeChannel(AudioBus bus) const {
    int first = bus == AudioBus::Music ? 0 : kMusicChannels;
    int last = bus == AudioBus::Music ? kMusicChannels : int(_owner.size());
    for (int c = first; c < last; ++c)
        if (!Mix_Playing(c)) return c;
    return -1;
}

bool MixerAudioDevice::StartVoice(Voice& v, float effectiveVolume) {
    Mix_Chunk* chunk = ChunkOf(*v.clip);
    int channel = chunk ? FreeChannel(v.settings.bus) : -1;
    if (channel < 0) return false;
    Mix_Volume(channel, MixerVolume(effectiveVolume));
    if (Mix_PlayChannel(channel, chunk, v.settings.loop ? -1 : 0) < 0) return false;
    v.channel = channel;
    _owner[size_t(channel)] = v.id;
    return true;
}

void MixerAudioDevice::StopVoice(Voice& v) {
    Mix_HaltChannel(v.channel);
    _owner[size_t(v.channel)] = 0;
}

void MixerAudioDevice::PauseVoice(Voice& v) {
    Mix_Pause(v.channel);
}

void MixerAudioDevice::ResumeVoice(Voice& v) {
    Mix_Resume(v.channel);
}

void MixerAudioDevice::ApplyVolume(Voice& v, float effectiveVolume) {
    Mix_Volume(v.channel, MixerVolume(effectiveVolume));
}

bool MixerAudioDevice::VoiceEnded(const Voice& v) const {
    return v.channel < 0 || _owner[size_t(v.channel)] != v.id || !Mix_Playing(v.channel);
}

} // namespace eng
