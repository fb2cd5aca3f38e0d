#pragma once
#include <SDL2/SDL_mixer.h>
#include <string>

namespace eng {

/// The SDL_mixer functions the mixer device calls, bound when the device first opens (the library and the
/// codecs it brings are loaded then, off the start-up path).
struct MixerLibrary {
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_ReserveChannels) ReserveChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_Volume) Volume;

    /// The bound functions, loading the library on the first call (from any thread); null with `error` set
    /// when it cannot be loaded.
    static const MixerLibrary* Get(std::string& error);
};

} // namespace eng
