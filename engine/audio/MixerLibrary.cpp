/*
 * Loads SDL_mixer at run time and hands out its functions as one shared table. The first Get opens
 * the library and binds each symbol. Later calls return the stored outcome without trying again,
 * so a failed load stays failed for the life of the process and repeats the same message.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

#include <mutex>

namespace eng {

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static std::once_flag once;
    static MixerLibrary functions;
    static std::string failure;
    static bool bound = false;
    std::call_once(once, [] {
        static SharedLibrary library;
        MixerLibrary& f = functions;
        std::string& e = failure;
        // The && chain stops at the first step that fails, so bound becomes true only with every
        // pointer filled in, and a partly bound table is never returned.
        bound = library.Open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, e) &&
                library.Bind(f.Init, "Mix_Init", e) && library.Bind(f.Quit, "Mix_Quit", e) &&
                library.Bind(f.OpenAudio, "Mix_OpenAudio", e) &&
                library.Bind(f.CloseAudio, "Mix_CloseAudio", e) &&
                library.Bind(f.AllocateChannels, "Mix_AllocateChannels", e) &&
                library.Bind(f.ReserveChannels, "Mix_ReserveChannels", e) &&
                library.Bind(f.LoadWAV_RW, "Mix_LoadWAV_RW", e) &&
                library.Bind(f.FreeChunk, "Mix_FreeChunk", e) &&
                library.Bind(f.PlayChannel, "Mix_PlayChannel", e) &&
                library.Bind(f.HaltChannel, "Mix_HaltChannel", e) && library.Bind(f.Pause, "Mix_Pause", e) &&
                library.Bind(f.Resume, "Mix_Resume", e) && library.Bind(f.Playing, "Mix_Playing", e) &&
                library.Bind(f.Volume, "Mix_Volume", e);
    });
    if (!bound) error = failure;
    return bound ? &functions : nullptr;
}

} // namespace eng
