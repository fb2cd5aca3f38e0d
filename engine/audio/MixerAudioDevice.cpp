#include "engine/audio/MixerAudioDevice.h"

#include "engine/audio/MixerLibrary.h"

#include <SDL2/SDL.h>
#include <cmath>

namespace eng {

namespace {

int MixerVolume(float v) {
    return int(std::lround(v * MIX_MAX_VOLUME));
}

/// The clip decoded into the device's format, kept on the clip while it lives.
Mix_Chunk* ChunkOf(const MixerLibrary& mix, const AudioClip& clip) {
    auto& data = clip.DeviceData();
    if (!data) {
        SDL_RWops* rw = SDL_RWFromConstMem(clip.Bytes().data(), int(clip.Bytes().size()));
        Mix_Chunk* chunk = rw ? mix.LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) return nullptr;
        data = std::shared_ptr<void>(chunk,
                                     [free = mix.FreeChunk](void* c) { free(static_cast<Mix_Chunk*>(c)); });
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

const MixerLibrary* MixerAudioDevice::OpenDevice(int& channels, std::string& error,
                                                 const std::atomic<bool>* cancelled) {
    auto stop = [cancelled] { return cancelled && cancelled->load(); };
    QuietAlsa();
    const MixerLibrary* mix = MixerLibrary::Get(error);
    if (!mix || stop()) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Given up (the game is quitting): SDL's audio is left started, as stopping it waits up to a tenth of a
    // second for the thread that watches for sound cards to wake.
    if (stop()) return nullptr;
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = SDL_GetError();
        mix->Quit();
        if (!stop()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    channels = mix->AllocateChannels(kMusicChannels + kEffectChannels);
    mix->ReserveChannels(kMusicChannels);
    return mix;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(const Clock& clock, std::string& error) {
    int channels = 0;
    const MixerLibrary* mix = OpenDevice(channels, error);
    if (!mix) return nullptr;
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(clock));
    device->Adopt(mix, channels);
    return device;
}

std::unique_ptr<MixerAudioDevice>
MixerAudioDevice::OpenInBackground(const Clock& clock, std::function<void(const std::string&)> onFailure) {
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(clock));
    device->_onFailure = std::move(onFailure);
    device->_waiting = true;
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    StopOpening();
    if (!_mix) return;
    StopAll();
    _mix->HaltChannel(-1);
    _mix->CloseAudio();
    _mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::WaitUntilOpen() {
    if (_opener.joinable()) Finish();
}

void MixerAudioDevice::StopOpening() {
    _waiting = false;
    _cancelled = true;
    if (_opener.joinable()) Finish();
}

void MixerAudioDevice::Poll() {
    if (_waiting) {
        // The first frame has been drawn: now the library loads and the device opens, beside the frames.
        _waiting = false;
        _opener = std::thread([this] {
            _openedMix = OpenDevice(_openedChannels, _openError, &_cancelled);
            SDL_TLSCleanup(); // SDL frees its per-thread data (the error text) only on threads it made
            _opened.store(true, std::memory_order_release);
        });
    } else if (_opener.joinable() && _opened.load(std::memory_order_acquire)) {
        Finish();
    }
}

void MixerAudioDevice::Finish() {
    _opener.join();
    if (_openedMix)
        Adopt(_openedMix, _openedChannels);
    else if (_onFailure && !_cancelled)
        _onFailure(_openError);
}

void MixerAudioDevice::Adopt(const MixerLibrary* mix, int channels) {
    _mix = mix;
    _owner.assign(size_t(channels), 0);
    StartSoundingVoices();
}

int MixerAudioDevice::FreeChannel(AudioBus bus) const {
    int first = bus == AudioBus::Music ? 0 : kMusicChannels;
    int last = bus == AudioBus::Music ? kMusicChannels : int(_owner.size());
    for (int c = first; c < last; ++c)
        if (!_mix->Playing(c)) return c;
    return -1;
}

bool MixerAudioDevice::StartVoice(Voice& v, float effectiveVolume) {
    if (!_mix) return true; // kept on the clock until the device opens
    Mix_Chunk* chunk = ChunkOf(*_mix, *v.clip);
    int channel = chunk ? FreeChannel(v.settings.bus) : -1;
    if (channel < 0) return false;
    _mix->Volume(channel, MixerVolume(effectiveVolume));
    if (_mix->PlayChannel(channel, chunk, v.settings.loop ? -1 : 0) < 0) return false;
    v.channel = channel;
    _owner[size_t(channel)] = v.id;
    return true;
}

void MixerAudioDevice::StopVoice(Voice& v) {
    if (v.channel < 0) return;
    _mix->HaltChannel(v.channel);
    _owner[size_t(v.channel)] = 0;
}

void MixerAudioDevice::PauseVoice(Voice& v) {
    if (v.channel >= 0) _mix->Pause(v.channel);
}

void MixerAudioDevice::ResumeVoice(Voice& v) {
    if (v.channel >= 0) _mix->Resume(v.channel);
}

void MixerAudioDevice::ApplyVolume(Voice& v, float effectiveVolume) {
    if (v.channel >= 0) _mix->Volume(v.channel, MixerVolume(effectiveVolume));
}

bool MixerAudioDevice::VoiceEnded(const Voice& v) const {
    if (v.channel < 0) return EndedOnClock(v);
    return _owner[size_t(v.channel)] != v.id || !_mix->Playing(v.channel);
}

} // namespace eng
